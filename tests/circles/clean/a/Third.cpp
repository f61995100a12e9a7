#include "a/First.h"
