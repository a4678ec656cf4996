/*
 * Starts both vectors at zero length, so a fresh result holds no values.
 */
#include "import/spectra/readers/ReadSpa_Result.h"

ReadSpa_Result::ReadSpa_Result()
    : x(arma::uword(0))
    , y(arma::uword(0))
{
}
