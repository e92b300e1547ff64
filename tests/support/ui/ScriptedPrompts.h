#pragma once
// The scripted prompts are part of the installed testing library (PelornLib::pelorn-ui-testing).
#include <pelorn/testing/ScriptedPrompts.h>
