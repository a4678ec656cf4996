#include "JcampBlock.h"
