#pragma once
#include "a/First.h"
