// The Modbus master on an in-process line of simulated drives, tick by tick,
// for GoogleTest: everything of MasterSim.h (SimSerial, FakeHost, Master and
// the frame helpers), with a fixture step that cannot be done reported as a
// test failure.
#pragma once

#include <gtest/gtest.h>

#include "MasterSim.h"

namespace mastertest {

inline void FailOnFixtureFault(const char* what) { ADD_FAILURE() << "master fixture: " << what; }
inline const bool kFixtureFaultsFail = (g_onFixtureFault = &FailOnFixtureFault, true);

}  // namespace mastertest
