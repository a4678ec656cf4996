#pragma once

#include <armadillo>

#include <vector>

#include <QString>

#include "algorithms/Result.h"
#include "algorithms/varsel/search/BlockTeam.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

// The regression coefficients of PlsSubsetFitter::coefficients, with the
// work of one fit split over fixed blocks of columns that the threads of a
// BlockTeam share: a fit on the critical path of a search gets done sooner
// while other threads would wait. The blocks do not depend on the thread
// count, nor the order in which their parts are added, so neither do the
// figures. Applies to NIPALS (or O-PLS) on data of moderate magnitude; any
// other fit is left to the fitter, on the calling thread.
class SharedPlsFit
{
public:
    SharedPlsFit(const PlsSubsetFitter& fitter, const arma::vec& y, const PlsSettings& settings);

    // As PlsSubsetFitter::coefficients(cols, rows, components, b, message),
    // rows not empty.
    Result coefficients(const arma::uvec& cols, const arma::uvec& rows, int components, arma::vec& b,
                        QString& message, BlockTeam& team);

private:
    struct Block
    {
        arma::uword first = 0, size = 0;   // its columns of the subset
        arma::mat P, R;                    // its rows of the loadings and score weights
        arma::vec S, w, loading;
        arma::rowvec factor;               // its columns' scaling factors
        double sumSquares = 0, largest = 0, sSquares = 0;
    };

    // Gathers and centres the block's columns, and its part of X'y.
    void prepare(Block& block, const arma::uvec& cols, const arma::uvec& rows);

    const PlsSubsetFitter& m_fitter;
    const arma::vec& m_y;
    PlsSettings m_settings;
    bool m_applies = false;
    bool m_lean = false;   // centred by the mean or not at all, not scaled
    FitBuffers m_fallback;
    std::vector<Block> m_blocks;
    BlockMemory m_memory;    // of m_X
    arma::mat* m_X = nullptr;   // the subset's rows and columns, centred
    arma::mat m_scores;      // T, n x components
    arma::mat m_partial;     // the blocks' parts of a score vector, n x blocks
    arma::mat m_partialPw;   // the blocks' parts of P'w, components x blocks
    arma::vec m_yc, m_t, m_pw, m_q;
};

} // namespace VarSelSearch
} // namespace KVB
