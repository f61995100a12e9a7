#include "a/Third.h"
