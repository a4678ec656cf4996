#include "import/spectra/readers/JcampBlock.h"
