#pragma once
// Symbols of the libraries are hidden by default; PELORN_API marks what the host may call.
#define PELORN_API __attribute__((visibility("default")))
