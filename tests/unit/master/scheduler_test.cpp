#include "MasterFixture.h"
