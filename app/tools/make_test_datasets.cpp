// Writes the two MATLAB files of the developer test data into a folder:
//
//   make_test_datasets OUTDIR
//
// OUTDIR/cornNIR.mat     "m5specNIR" 700 x 80   NIR spectra, one sample per column
//                        "propvalsY"   4 x 80   moisture, oil, protein, starch (%)
//                        "WL"        700 x 1    wavelengths 1100:2:2498 nm
// OUTDIR/Alignment.mat   "chrom"    1000 x 5    chromatograms, one per column
//
// The spectra are sums of broad Gaussian absorption bands (water, oil,
// protein, starch) whose heights follow the four properties, on a sloping
// baseline, with a multiplicative scatter factor, an additive offset and a
// tilt per sample and a little noise: the properties can be modelled from
// the spectra, and scatter corrections, derivatives and baseline removal
// have something to do. All values are positive.
//
// The chromatograms share one set of peaks whose retention times are shifted
// and stretched by a few points from one sample to the next; the first
// sample is unshifted and serves as the reference of an alignment.
//
// The output is the same on every run and machine: a fixed seed, the
// standard Mersenne twister and a Box-Muller transform of its own.
#include <matio.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

class Normal
{
public:
    explicit Normal(std::uint32_t seed) : m_engine(seed) {}
    // Uniform in (0, 1), never 0.
    double uniform() { return (double(m_engine()) + 0.5) / 4294967296.0; }
    double operator()()
    {
        if (m_hasSpare) {
            m_hasSpare = false;
            return m_spare;
        }
        const double r = std::sqrt(-2.0 * std::log(uniform()));
        const double a = 2.0 * 3.14159265358979323846 * uniform();
        m_spare = r * std::sin(a);
        m_hasSpare = true;
        return r * std::cos(a);
    }

private:
    std::mt19937 m_engine;
    double m_spare = 0.0;
    bool m_hasSpare = false;
};

double gauss(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-0.5 * d * d);
}

struct Band
{
    double centre;   // nm, or points for the chromatograms
    double width;    // standard deviation, same unit
    double height;   // absorbance per % of the constituent, or peak height
};

// A column-major rows x cols double matrix.
struct Variable
{
    std::string name;
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::vector<double> values;
};

bool writeMat(const std::string& path, const std::vector<Variable>& variables)
{
    // A header of our own: matio's default holds the time of writing.
    mat_t* mat = Mat_CreateVer(path.c_str(), "MATLAB 5.0 MAT-file, Lumetrix developer test data", MAT_FT_MAT5);
    if (!mat) {
        std::fprintf(stderr, "make_test_datasets: cannot create %s\n", path.c_str());
        return false;
    }
    bool ok = true;
    for (const Variable& v : variables) {
        size_t dims[2] = {v.rows, v.cols};
        matvar_t* var = Mat_VarCreate(v.name.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims,
                                      const_cast<double*>(v.values.data()), MAT_F_DONT_COPY_DATA);
        if (!var || Mat_VarWrite(mat, var, MAT_COMPRESSION_NONE) != 0) {
            std::fprintf(stderr, "make_test_datasets: cannot write %s to %s\n", v.name.c_str(), path.c_str());
            ok = false;
        }
        if (var)
            Mat_VarFree(var);
    }
    Mat_Close(mat);
    return ok;
}

std::vector<Variable> cornSpectra()
{
    constexpr std::size_t nWl = 700, nSamples = 80, nProps = 4;
    Normal rnd(20240611u);

    Variable wl{"WL", nWl, 1, std::vector<double>(nWl)};
    for (std::size_t j = 0; j < nWl; ++j)
        wl.values[j] = 1100.0 + 2.0 * double(j);

    // Properties: four latent factors; starch falls as protein and moisture
    // rise, as in grain.
    Variable props{"propvalsY", nProps, nSamples, std::vector<double>(nProps * nSamples)};
    for (std::size_t i = 0; i < nSamples; ++i) {
        const double z1 = rnd(), z2 = rnd(), z3 = rnd(), z4 = rnd();
        double* p = &props.values[i * nProps];
        p[0] = 10.25 + 0.38 * z1;                            // moisture
        p[1] = 3.50 + 0.18 * z2;                             // oil
        p[2] = 8.67 + 0.50 * z3;                             // protein
        p[3] = 64.70 - 0.55 * z3 - 0.35 * z1 + 0.45 * z4;    // starch
    }

    // Absorbance of 1 % of each constituent.
    const std::vector<std::vector<Band>> bands = {
        {{1200, 25, 0.0040}, {1450, 35, 0.0180}, {1940, 30, 0.0350}},                       // water
        {{1210, 15, 0.0200}, {1725, 12, 0.0300}, {1765, 12, 0.0250}, {2310, 15, 0.0450},
         {2350, 15, 0.0350}},                                                                // oil
        {{1510, 30, 0.0100}, {2055, 25, 0.0200}, {2180, 20, 0.0220}},                       // protein
        {{1200, 30, 0.0015}, {1580, 40, 0.0015}, {2100, 40, 0.0040}, {2280, 25, 0.0030}}};  // starch
    std::vector<std::vector<double>> pure(nProps, std::vector<double>(nWl, 0.0));
    for (std::size_t k = 0; k < nProps; ++k)
        for (std::size_t j = 0; j < nWl; ++j)
            for (const Band& b : bands[k])
                pure[k][j] += b.height * gauss(wl.values[j], b.centre, b.width);

    Variable spectra{"m5specNIR", nWl, nSamples, std::vector<double>(nWl * nSamples)};
    for (std::size_t i = 0; i < nSamples; ++i) {
        const double scatter = 1.0 + 0.04 * rnd();
        const double offset = 0.02 * rnd();
        const double tilt = 0.01 * rnd();
        const double* p = &props.values[i * nProps];
        for (std::size_t j = 0; j < nWl; ++j) {
            const double t = (wl.values[j] - 1100.0) / 1400.0;
            double a = 0.25 + 0.15 * t;
            for (std::size_t k = 0; k < nProps; ++k)
                a += p[k] * pure[k][j];
            spectra.values[i * nWl + j] = scatter * a + offset + tilt * t + 0.0002 * rnd();
        }
    }
    return {spectra, props, wl};
}

std::vector<Variable> chromatograms()
{
    constexpr std::size_t nPoints = 1000, nSamples = 5;
    Normal rnd(19970405u);
    const std::vector<Band> peaks = {
        {62, 4, 0.55},  {118, 5, 0.90}, {171, 3, 0.35}, {230, 6, 0.70}, {296, 4, 1.00},
        {352, 8, 0.45}, {415, 5, 0.80}, {470, 3, 0.30}, {538, 6, 0.95}, {604, 4, 0.50},
        {676, 7, 0.65}, {748, 5, 0.85}, {815, 9, 0.40}, {880, 4, 0.75}, {941, 6, 0.60}};
    // Shift (points) and relative stretch of the retention axis per sample.
    const double shift[nSamples] = {0.0, 3.0, -2.0, 4.0, -3.0};
    const double stretch[nSamples] = {0.0, 0.004, -0.003, 0.002, -0.004};

    Variable chrom{"chrom", nPoints, nSamples, std::vector<double>(nPoints * nSamples)};
    for (std::size_t s = 0; s < nSamples; ++s) {
        std::vector<double> amount(peaks.size());
        for (double& a : amount)
            a = s == 0 ? 1.0 : 1.0 + 0.1 * rnd();
        for (std::size_t j = 0; j < nPoints; ++j) {
            const double t = double(j);
            double v = 0.02 + 0.005 * t / double(nPoints);
            for (std::size_t k = 0; k < peaks.size(); ++k) {
                const double at = peaks[k].centre * (1.0 + stretch[s]) + shift[s];
                v += amount[k] * peaks[k].height * gauss(t, at, peaks[k].width);
            }
            chrom.values[s * nPoints + j] = v + 0.001 * rnd();
        }
    }
    return {chrom};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_test_datasets OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make_test_datasets: cannot create %s\n", dir.string().c_str());
        return 1;
    }
    const bool ok = writeMat((dir / "cornNIR.mat").string(), cornSpectra())
                    && writeMat((dir / "Alignment.mat").string(), chromatograms());
    return ok ? 0 : 1;
}
