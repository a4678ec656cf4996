// libFuzzer target: the MATLAB reader in this process (levels 4 to 7:
// the variable list, then every variable read as the import reads it) on
// arbitrary bytes. Level 7.3 files are HDF5 and are read by a process of
// their own; they are not fuzzed here.
#include <QByteArray>
#include <QFile>
#include <QPair>
#include <QVector>

#include "FuzzInput.h"
#include "import/core/MatFileReader.h"

namespace {

// The 128-byte header of a level-5 or 7.3 file names its version at offset
// 124 (0x0100, 0x0200 for HDF5) in the byte order of the mark after it.
bool isLevel73(const uint8_t* data, size_t size)
{
    if (size < 128)
        return false;
    return (data[124] == 0x00 && data[125] == 0x02) || (data[124] == 0x02 && data[125] == 0x00);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (isLevel73(data, size))
        return 0;
    const QByteArray path = QFile::encodeName(FuzzInput::write(data, size, ".mat"));
    QVector<MatVariableInfo> infos;
    if (MatFileReader::listMatVariables(path, infos) != 0)
        return 0;
    // Each variable on its own, as the import dialogs read them, and a null
    // and an absent name beside them.
    for (int i = 0; i < infos.size() && i < 8; ++i) {
        // What the dialogs show of it: its name, as text or by its bytes,
        // and its pages.
        if (MatVariableInfo::nameText(infos[i].name).isEmpty() != infos[i].name.isEmpty())
            __builtin_trap();
        if (infos[i].pageCount() == 0 && infos[i].rank > 2 && infos[i].dims[2] != 0 && infos[i].rank <= 3)
            __builtin_trap();
        arma::mat values(2, 3, arma::fill::ones);
        arma::mat none;
        QString why;
        if (MatFileReader::readMatFile(path, {{&values, infos[i].name}, {&none, QByteArray("\x01not there")}}, &why) != 0)
            continue;
        // What the import relies on: an absent name gives nothing, and a
        // numeric variable either nothing or its first two dimensions (as
        // listed, when no other variable has its name).
        if (!none.is_empty())
            __builtin_trap();
        int sameName = 0;
        for (const MatVariableInfo& other : infos)
            sameName += other.name == infos[i].name ? 1 : 0;
        if (sameName == 1 && infos[i].isNumericClass() && !infos[i].isComplex && !values.is_empty()
            && infos[i].rank >= 1
            && (values.n_rows != infos[i].dims[0] || values.n_cols != (infos[i].rank >= 2 ? infos[i].dims[1] : 1)))
            __builtin_trap();
    }
    return 0;
}
