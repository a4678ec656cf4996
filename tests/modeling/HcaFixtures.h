#pragma once

#include <armadillo>

// Linkages (scipy's layout: first, second, height, size) of small trees.
// Five samples: {0,1} at 1, {2,3} at 1.5, {4,{2,3}} at 2, root at 4. The
// leaves from the bottom are 0, 1, 4, 2, 3; cut in two, {4,2,3} is the
// root's second child and {0,1} its first.
inline arma::mat fiveSampleLinkage()
{
    return arma::mat{{0, 1, 1.0, 2}, {2, 3, 1.5, 2}, {4, 6, 2.0, 3}, {5, 7, 4.0, 5}};
}

// Five samples whose two lower merges share one height: {0,1} and {2,3}
// both at 1, joined at 3, sample 4 joined last at 4.
inline arma::mat equalHeightLinkage()
{
    return arma::mat{{0, 1, 1.0, 2}, {2, 3, 1.0, 2}, {5, 6, 3.0, 4}, {4, 7, 4.0, 5}};
}
