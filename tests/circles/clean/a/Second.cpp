#include "a/Second.h"
