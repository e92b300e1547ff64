#pragma once
// The dialog driver is part of the installed testing library (PelornLib::pelorn-ui-testing).
#include <pelorn/testing/UiDriver.h>
