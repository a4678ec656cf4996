/*
 * Builds a binary merge tree from a sample matrix: the input is checked and scaled, turned into a
 * symmetric distance matrix D, and clusters are joined until one is left. Single linkage only
 * reads D, while the chain and median searches overwrite it with distances to merged clusters. All
 * three end in the record closure, which writes the tree nodes and the linkage rows and must run
 * in step order, because each new node copies its children's sample lists. Any refusal or
 * cancellation clears the partly built result.
 */
#include "algorithms/classify/Hca.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "algorithms/classify/ClusteringCommon.h"
#include "algorithms/ResultText.h"
#include "algorithms/StepProgress.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {

namespace HCA {

Result fitHca(const arma::mat& X, const HcaParameters& params, HcaResult& result)
{
    result = HcaResult();
    const ComputeContext ctx{params.threads, params.control, &result.message};
    return ctx.guarded([&]() -> Result {
        QString msg;
        auto fail = [&](QString text, Result code = ResultError) {   // a copy: text may be result.message
            result = HcaResult();
            result.message = text;
            return result.status = code;
        };
        const bool ward = params.linkage == WardLinkage;
        // Ward replaces the requested distance before the check below, so with Ward neither
        // params.distance nor P can cause a refusal.
        const Gfun::Distance_Type type = ward ? Gfun::SquaredEuclidean : params.distance;
        if (cluCheckFinite(X, msg) != ResultOk || cluCheckDistance(type, params.P, msg) != ResultOk)
            return fail(msg);
        // Checked here because the merge code has no such test: an unknown code would fall into
        // the chain branch and its default case, the Ward formula.
        if (int(params.linkage) < 0 || int(params.linkage) > 4)
            return fail(QCoreApplication::translate("KVB::HCA", "Unknown linkage code %1.").arg(int(params.linkage)));
        const arma::uword n = X.n_rows;
        if (n < 2)
            return fail(QCoreApplication::translate("KVB::HCA", "Clustering needs at least two samples."));
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        // Steps: the distances between the samples, then the merges.
        StepProgress progress(params.progress, params.progressContext, 2);
        progress.step(QCoreApplication::translate("KVB::HCA", "Distances between samples"), 0);
        const arma::mat Xp = xs.apply(X);
        arma::mat D;
        Result r = Gfun::pdist(Xp, arma::Col<int>(), D, type, params.P, 0, ctx);
        if (r != ResultOk)
            return fail(result.message, r);
        // The searches below compare with <, which is false for NaN, so such a pair would silently
        // be passed over. Infinite distances are refused too.
        if (!D.is_finite())
            return fail(
                QCoreApplication::translate("KVB::HCA",
                                            "The distance is undefined (NaN) for some pairs of samples; choose another "
                                            "distance measure."));
        // The linkage runs on D / s (s a power of two, exact), so that the
        // median linkage's squares neither overflow nor underflow; every
        // linkage is homogeneous in D, and the heights are scaled back.
        const double dScale = ModelStats::normalise(D);
        progress.step(QCoreApplication::translate("KVB::HCA", "Merging clusters"));

        // Sized once, so references into nodes stay valid while merging. Four samples give 7
        // nodes: leaves 0..3, merges 4..6, root 6.
        result.nodes.assign(2 * n - 1, HcaTreeNode());
        for (arma::uword i = 0; i < n; ++i)
            result.nodes[i].samples = {i};
        result.linkage.set_size(n - 1, 4);
        auto record = [&](arma::uword step, int first, int second, double h) {
            const int node = int(n + step);
            HcaTreeNode& t = result.nodes[size_t(node)];
            t.firstChild = first;
            t.secondChild = second;
            t.height = h;
            // The first child's samples precede the second's, so every sub-tree is a contiguous
            // run in the root's list, an order in which a dendrogram can be drawn without
            // crossings.
            t.samples = result.nodes[size_t(first)].samples;
            t.samples.insert(t.samples.end(), result.nodes[size_t(second)].samples.begin(),
                             result.nodes[size_t(second)].samples.end());
            result.nodes[size_t(first)].parent = node;
            result.nodes[size_t(second)].parent = node;
            result.linkage(step, 0) = first;
            result.linkage(step, 1) = second;
            result.linkage(step, 2) = h;
            result.linkage(step, 3) = double(t.samples.size());
        };
        const QString cancelled = cancelledMessage();

        if (params.linkage != MedianLinkage) {
            // Single linkage is the minimum spanning tree (Prim); complete,
            // average and Ward are reducible, so nearest-neighbour chains find
            // the same merges. Both give the merges out of order: they are
            // sorted by height (stable) and numbered with a union-find.
            struct Merge { arma::uword x, y; double h; };
            std::vector<Merge> merges;
            merges.reserve(n - 1);
            if (params.linkage == SingleLinkage) {
                // best[i] is the shortest distance from sample i to any sample already in the
                // tree.
                std::vector<char> inTree(n, 0);
                std::vector<double> best(n, arma::datum::inf);
                arma::uword x = 0;
                for (arma::uword k = 0; k + 1 < n; ++k) {
                    if ((k & 63) == 0 && cluCancelled(params.control))
                        return fail(cancelled, ResultCancelled);
                    inTree[x] = 1;
                    const double* dx = D.colptr(x);
                    double current = arma::datum::inf;
                    arma::uword y = x;
                    for (arma::uword i = 0; i < n; ++i) {
                        if (inTree[i])
                            continue;
                        if (dx[i] < best[i])
                            best[i] = dx[i];
                        // y == x means no candidate yet, so the first sample outside the tree is
                        // taken whatever its distance.
                        if (y == x || best[i] < current) {
                            current = best[i];
                            y = i;
                        }
                    }
                    // x is the sample added last, not always the one y is nearest to. With samples
                    // at 0, 3 and -4 the second merge is {1, 2, 4}, although samples 1 and 2 lie 7
                    // apart. The clusters are still right: whatever joined after y's true
                    // neighbour did so at no greater height, and the stable sort keeps those
                    // merges first.
                    merges.push_back({x, y, current});
                    x = y;
                }
            } else {
                // Slot i holds a cluster of size[i] samples (0: merged away);
                // a merged pair lives on in the higher slot.
                std::vector<double> size(n, 1.0);
                // Each entry is a nearest neighbour of the one before it. What remains after a
                // merge is still a valid chain, since with a reducible linkage the merged cluster
                // is no nearer to the others than its nearer part was.
                std::vector<arma::uword> chain;
                chain.reserve(n);
                for (arma::uword k = 0; k + 1 < n; ++k) {
                    if ((k & 63) == 0 && cluCancelled(params.control))
                        return fail(cancelled, ResultCancelled);
                    if (chain.empty()) {
                        arma::uword first = 0;
                        while (size[first] == 0)
                            ++first;
                        chain.push_back(first);
                    }
                    arma::uword x = 0, y = 0;
                    double current = 0;
                    for (;;) {
                        x = chain.back();
                        const bool hasPrev = chain.size() > 1;
                        // The search starts from the predecessor and only a strictly smaller
                        // distance replaces it. Ties therefore go back to the predecessor, and the
                        // chain cannot circle among equal distances.
                        y = hasPrev ? chain[chain.size() - 2] : x;
                        current = hasPrev ? D(y, x) : arma::datum::inf;
                        const double* dx = D.colptr(x);
                        for (arma::uword i = 0; i < n; ++i)
                            if (size[i] != 0 && i != x && dx[i] < current) {
                                current = dx[i];
                                y = i;
                            }
                        // x and its predecessor are nearest to each other, so they can be merged
                        // now even if a closer pair exists elsewhere.
                        if (hasPrev && y == chain[chain.size() - 2])
                            break;
                        chain.push_back(y);
                    }
                    chain.pop_back();
                    chain.pop_back();
                    if (x > y)
                        std::swap(x, y);
                    const double nx = size[x], ny = size[y];
                    merges.push_back({x, y, current});
                    // Size 0 takes slot x out of every later search, including the update loop
                    // below, so its outdated row and column in D are not used again.
                    size[x] = 0;
                    size[y] = nx + ny;
                    double* dy = D.colptr(y);
                    const double* dxc = D.colptr(x);
                    for (arma::uword i = 0; i < n; ++i) {
                        const double ni = size[i];
                        if (ni == 0 || i == y)
                            continue;
                        const double dxi = dxc[i], dyi = dy[i];
                        double v = 0;
                        switch (params.linkage) {
                        case CompleteLinkage: v = std::max(dxi, dyi); break;
                        case AverageLinkage: v = (nx * dxi + ny * dyi) / (nx + ny); break;
                        // Ward on squared distances: for samples at 0, 2 and 5, merging the first
                        // two (current 4) puts the third at (2*25 + 2*9 - 1*4) / 3 = 21.33.
                        default: v = ((nx + ni) * dxi + (ny + ni) * dyi - ni * current) / (nx + ny + ni); break;
                        }
                        dy[i] = v;
                        // Both halves of D are written because the searches read whole columns and
                        // rely on symmetry.
                        D(y, i) = v;
                    }
                }
            }
            std::stable_sort(merges.begin(), merges.end(), [](const Merge& a, const Merge& b) { return a.h < b.h; });
            // Union-find over node numbers: a sample finds the node of its cluster.
            std::vector<arma::uword> up(2 * n - 1);
            std::iota(up.begin(), up.end(), arma::uword(0));
            // Follows the links to the current node of v's cluster, then points every entry on the
            // way straight at it to shorten later searches.
            auto find = [&](arma::uword v) {
                arma::uword root = v;
                while (up[root] != root)
                    root = up[root];
                while (up[v] != root) {
                    const arma::uword next = up[v];
                    up[v] = root;
                    v = next;
                }
                return root;
            };
            for (arma::uword step = 0; step + 1 < n; ++step) {
                // A slot number is also the index of a sample in that slot's cluster, so it can be
                // looked up directly. For merges {0, 1} and {1, 2} of three samples, step 0 makes
                // node 3, and step 1 finds nodes 3 and 2 and records them as (2, 3).
                const arma::uword rx = find(merges[step].x), ry = find(merges[step].y);
                up[rx] = up[ry] = n + step;
                record(step, int(std::min(rx, ry)), int(std::max(rx, ry)), merges[step].h * dScale);
            }
            result.root = int(2 * n - 2);
            result.message.clear();
            progress.step(QCoreApplication::translate("KVB::HCA", "Merging clusters"));
            return result.status = ResultOk;
        }

        // Median linkage is not reducible: the closest pair is searched each
        // step, with every slot's nearest neighbour kept up to date.
        // Active clusters by slot; slot i holds node id[i] of size[i].
        std::vector<int> id(n);
        std::iota(id.begin(), id.end(), 0);
        std::vector<char> active(n, 1);
        std::vector<arma::uword> nn(n);
        std::vector<double> nnD(n);
        // Full scan of column i for its nearest active slot; with no other slot active, the
        // distance stays infinite and nn[i] is i itself.
        auto refresh = [&](arma::uword i) {
            nnD[i] = arma::datum::inf;
            nn[i] = i;
            const double* di = D.colptr(i);
            for (arma::uword j = 0; j < n; ++j)
                if (j != i && active[j] && di[j] < nnD[i]) {
                    nnD[i] = di[j];
                    nn[i] = j;
                }
        };
        for (arma::uword i = 0; i < n; ++i)
            refresh(i);
        for (arma::uword step = 0; step + 1 < n; ++step) {
            if ((step & 63) == 0 && cluCancelled(params.control))
                return fail(cancelled, ResultCancelled);
            arma::uword a = n;
            for (arma::uword i = 0; i < n; ++i)
                if (active[i] && (a == n || nnD[i] < nnD[a]))
                    a = i;
            arma::uword b = nn[a];
            // The merged cluster stays in the lower slot a, unlike in the chain branch, where the
            // higher slot survives.
            if (b < a)
                std::swap(a, b);
            const double h = D(a, b);
            for (arma::uword k = 0; k < n; ++k) {
                if (!active[k] || k == a || k == b)
                    continue;
                const double dak = D(k, a), dbk = D(k, b);
                // Rounding, or a distance that is not Euclidean, can make the sum negative, and
                // its root would be NaN. Heights may also fall from one merge to the next: three
                // samples all 1 apart merge at 1 and then at sqrt(0.75) = 0.866, so these merges
                // are not sorted by height.
                const double v = std::sqrt(std::max(0.0, 0.5 * dak * dak + 0.5 * dbk * dbk - 0.25 * h * h));
                D(a, k) = D(k, a) = v;
            }
            // Must come before id[a] is overwritten, as it needs the node numbers of the two
            // children.
            record(step, std::min(id[a], id[b]), std::max(id[a], id[b]), h);
            // Slot b has to be inactive before the refreshes below, or they could choose it as a
            // neighbour again.
            active[b] = 0;
            id[a] = int(n + step);
            // Rows whose nearest neighbour was a or b look again; the others
            // only compare with the new cluster.
            for (arma::uword k = 0; k < n; ++k) {
                if (!active[k])
                    continue;
                if (k == a || nn[k] == a || nn[k] == b)
                    refresh(k);
                else if (D(k, a) < nnD[k]) {
                    nnD[k] = D(k, a);
                    nn[k] = a;
                }
            }
        }
        // This branch recorded its heights in the scaled units of D, so they are converted once
        // here; the other branch converts each height as it records it.
        result.linkage.col(2) *= dScale;
        for (HcaTreeNode& t : result.nodes)
            t.height *= dScale;
        result.root = int(2 * n - 2);
        result.message.clear();
        progress.step(QCoreApplication::translate("KVB::HCA", "Merging clusters"));
        return result.status = ResultOk;
    });
}

} // namespace HCA

} // namespace KVB
