#include <gtest/gtest.h>
#include "support/engine_test.h"
namespace ts { namespace { using EngineFrame = testing::EngineTest; TEST_F(EngineFrame, Runs) { Step(2); ExpectNoErrors(); } } }
