#pragma once

#include <armadillo>

// Puts every row of data, measured at the X values of sourceAxis (one per
// column), onto the X values of targetAxis by linear interpolation. Target
// points strictly outside the source range become 0; inside it, and on its
// ends, they are interpolated. Either axis may rise or fall. Returns a matrix
// of data's rows by targetAxis's length, or an empty matrix when data is
// empty or does not have one column per source X value.
arma::mat interpolateFolderData(arma::mat data, arma::rowvec sourceAxis, arma::rowvec targetAxis);
