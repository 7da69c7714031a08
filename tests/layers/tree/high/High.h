/*
 * Declares High, which derives from Mid and through it from Low.
 */
#pragma once

#include <vector>

#include "low/Low.h"
#include "mid/Mid.h"
#include "nowhere/Missing.h"

struct High : Mid {};
