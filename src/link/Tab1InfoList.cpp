// The information list of the page (the current drive's identity, connection
// and live values); filled in with the page itself.
#include "link/Tab1Core.h"

void Tab1Core::RefreshInfoList() {}
