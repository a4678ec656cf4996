#include "import/core/MatDirectReader.h"

#include "import/core/MatContainerCheck.h"
#include "import/core/MatElementCheck.h"
#include "import/core/MatFileReader.h"
#include "import/core/MatLevel4Check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <matio.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

template <typename T>
void convertMatValues(const void* data, double* out, size_t n)
{
    const T* in = static_cast<const T*>(data);
    for (size_t i = 0; i < n; ++i)
        out[i] = double(in[i]);
}

// Element size of the supported (class, type) pairs; 0 for any other pair.
size_t matElementSize(int classType, int dataType)
{
    switch (classType) {
    case MAT_C_DOUBLE: return dataType == MAT_T_DOUBLE ? 8 : 0;
    case MAT_C_SINGLE: return dataType == MAT_T_SINGLE ? 4 : 0;
    case MAT_C_INT8: return dataType == MAT_T_INT8 ? 1 : 0;
    case MAT_C_UINT8: return dataType == MAT_T_UINT8 ? 1 : 0;
    case MAT_C_INT16: return dataType == MAT_T_INT16 ? 2 : 0;
    case MAT_C_UINT16: return dataType == MAT_T_UINT16 ? 2 : 0;
    case MAT_C_INT32: return dataType == MAT_T_INT32 ? 4 : 0;
    case MAT_C_UINT32: return dataType == MAT_T_UINT32 ? 4 : 0;
    case MAT_C_INT64: return dataType == MAT_T_INT64 ? 8 : 0;
    case MAT_C_UINT64: return dataType == MAT_T_UINT64 ? 8 : 0;
    default: return 0;
    }
}

// The file opened read-only, or null; an HDF5 file only when it may be read
// here. The variables of level-4 files and the structure of level-5 files
// are checked first, as matio allocates what they declare as soon as it
// meets them and steps from one variable to the next by the sizes they
// declare; error takes the reason a file is refused.
mat_t* openMatFile(const QByteArray& localFileName, MatDirectReader::Hdf5 hdf5, QString* error)
{
    QString why = MatLevel4Check::check(localFileName);
    if (why.isEmpty())
        why = MatContainerCheck::check(localFileName);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return nullptr;
    }
    mat_t* mat = Mat_Open(localFileName.constData(), MAT_ACC_RDONLY);
    if (mat && hdf5 == MatDirectReader::Hdf5::Refuse && Mat_GetVersion(mat) == MAT_FT_MAT73) {
        Mat_Close(mat);
        return nullptr;
    }
    return mat;
}

// matio allocates the values of a level-4 variable as its header declares
// before it reads any of them. The reason the named variable of such a file
// is not read (more values than MatFileReader::MaxValues, or more bytes than
// the file holds), or empty when it may be read.
QString checkLevel4(mat_t* mat, const QByteArray& name, qint64 fileBytes)
{
    matvar_t* info = Mat_VarReadInfo(mat, name.constData());
    if (!info)
        return QString();
    const size_t rows = info->rank >= 1 && info->dims ? info->dims[0] : 0;
    const size_t cols = info->rank >= 2 && info->dims ? info->dims[1] : 1;
    const quint64 element = quint64(Mat_SizeOf(info->data_type)) * (info->isComplex ? 2 : 1);
    const bool overflow = cols != 0 && rows > size_t(-1) / 16 / cols;
    const quint64 values = overflow ? 0 : quint64(rows) * quint64(cols);
    QString why;
    if (overflow || values > MatFileReader::MaxValues) {
        MatVariableRead tooLarge;
        tooLarge.outcome = MatVariableRead::Outcome::TooLarge;
        tooLarge.rows = rows;
        tooLarge.cols = cols;
        why = tooLarge.refusal(name);
    } else if (element > 0 && values > quint64(std::max<qint64>(0, fileBytes)) / element)
        why = QCoreApplication::translate("MatFileReader",
                                          "The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.")
                  .arg(QString::fromLocal8Bit(name))
                  .arg(values)
                  .arg(quint64(std::max<qint64>(0, fileBytes)) / element);
    Mat_VarFree(info);
    return why;
}

} // namespace

int MatDirectReader::listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, Hdf5 hdf5,
                                      QString* error)
{
    infos.clear();
    mat_t* mat = openMatFile(localFileName, hdf5, error);
    if (!mat)
        return -1;
    while (matvar_t* var = Mat_VarReadNextInfo(mat)) {
        MatVariableInfo info;
        info.byteSize = quint32(std::min<size_t>(var->nbytes, 0xffffffffu));
        info.rank = var->rank;
        info.dataType = int(var->data_type);
        info.datumSize = var->data_size;
        info.classType = int(var->class_type);
        info.isComplex = var->isComplex;
        info.isGlobal = var->isGlobal;
        info.isLogical = var->isLogical;
        for (int i = 0; i < var->rank && i < 16 && var->dims; ++i)
            info.dims[size_t(i)] = quint32(std::min<size_t>(var->dims[i], 0xffffffffu));
        info.name = var->name ? QByteArray(var->name) : QByteArray();
        info.memConserve = var->mem_conserve;
        info.compression = int(var->compression);
        infos.append(info);
        Mat_VarFree(var);
    }
    Mat_Close(mat);
    return 0;
}

MatVariableRead MatDirectReader::readMatVariable(void* matFile, const QByteArray& name)
{
    MatVariableRead read;
    if (!matFile || name.isEmpty())
        return read;
    matvar_t* var = Mat_VarRead(static_cast<mat_t*>(matFile), name.constData());
    if (!var) {
        // A variable a level-4 file lists but matio cannot read (a sparse
        // matrix of integers) is not a missing one: its class says what it
        // is. Finding it again walks the headers only, which were checked; in
        // a level-5 file it would read every structure and cell before it
        // once more, and matio reads what a sound level-5 file lists.
        mat_t* mat = static_cast<mat_t*>(matFile);
        if (matvar_t* info = Mat_GetVersion(mat) == MAT_FT_MAT4 ? Mat_VarReadInfo(mat, name.constData()) : nullptr) {
            read.outcome = MatVariableRead::Outcome::Unreadable;
            read.classType = quint64(info->class_type);
            Mat_VarFree(info);
        }
        return read;
    }
    if (var->rank < 1 || !var->dims) {
        Mat_VarFree(var);
        return read;
    }
    const size_t rows = var->dims[0];
    const size_t cols = var->rank >= 2 ? var->dims[1] : 1;
    const size_t size = matElementSize(int(var->class_type), int(var->data_type));
    read.rows = rows;
    read.cols = cols;
    read.classType = quint64(var->class_type);
    if (var->isComplex) {
        read.outcome = MatVariableRead::Outcome::Complex;
        Mat_VarFree(var);
        return read;
    }
    // Refuse dimensions the data do not back (a damaged file) before any
    // allocation is made from them.
    const bool numeric = size > 0 && var->data;
    size_t n = 0;
    const bool overflow = cols != 0 && rows > size_t(-1) / 16 / cols;
    if (!overflow)
        n = rows * cols;
    if (overflow || rows > 0x7fffffff || cols > 0x7fffffff || n > MatFileReader::MaxValues) {
        read.outcome = MatVariableRead::Outcome::TooLarge;
    } else if (numeric && var->nbytes / size < n) {
        read.outcome = MatVariableRead::Outcome::ShortData;
        read.needed = n;
        read.held = var->nbytes / size;
    } else if (!numeric) {
        read.outcome = MatVariableRead::Outcome::Shape;
    } else {
        read.outcome = MatVariableRead::Outcome::Values;
        read.values.set_size(arma::uword(rows), arma::uword(cols));
        double* out = read.values.memptr();
        switch (var->class_type) {
        case MAT_C_DOUBLE: if (n > 0) std::memcpy(out, var->data, n * sizeof(double)); break;
        case MAT_C_SINGLE: convertMatValues<float>(var->data, out, n); break;
        case MAT_C_INT8: convertMatValues<qint8>(var->data, out, n); break;
        case MAT_C_UINT8: convertMatValues<quint8>(var->data, out, n); break;
        case MAT_C_INT16: convertMatValues<qint16>(var->data, out, n); break;
        case MAT_C_UINT16: convertMatValues<quint16>(var->data, out, n); break;
        case MAT_C_INT32: convertMatValues<qint32>(var->data, out, n); break;
        case MAT_C_UINT32: convertMatValues<quint32>(var->data, out, n); break;
        case MAT_C_INT64: convertMatValues<qint64>(var->data, out, n); break;
        case MAT_C_UINT64: convertMatValues<quint64>(var->data, out, n); break;
        default: break;
        }
    }
    Mat_VarFree(var);
    return read;
}

int MatDirectReader::readMatVariables(const QByteArray& localFileName, const QVector<QByteArray>& names,
                                      QVector<MatVariableRead>& reads, Hdf5 hdf5, QString* error)
{
    reads = QVector<MatVariableRead>(names.size());
    int next = 0;
    return readMatVariables(
        localFileName, names, hdf5,
        [&](MatVariableRead& read) {
            reads[next++] = std::move(read);
            return true;
        },
        error);
}

int MatDirectReader::readMatVariables(const QByteArray& localFileName, const QVector<QByteArray>& names, Hdf5 hdf5,
                                      const std::function<bool(MatVariableRead&)>& take, QString* error)
{
    mat_t* mat = openMatFile(localFileName, hdf5, error);
    if (!mat)
        return -1;
    // matio reads as many values as a level-5 array's dimensions say,
    // whatever its data hold, and allocates a level-4 array as its header
    // says: those files are checked first.
    const bool level5 = Mat_GetVersion(mat) == MAT_FT_MAT5;
    const bool level4 = Mat_GetVersion(mat) == MAT_FT_MAT4;
    const qint64 fileBytes = QFileInfo(QFile::decodeName(localFileName)).size();
    for (const QByteArray& name : names) {
        QString why;
        if (level5 && !name.isEmpty())
            why = MatElementCheck::check(localFileName, name, MatFileReader::MaxValues);
        else if (level4 && !name.isEmpty())
            why = checkLevel4(mat, name, fileBytes);
        MatVariableRead read;
        if (why.isEmpty()) {
            read = readMatVariable(mat, name);
        } else {
            read.outcome = MatVariableRead::Outcome::Refused;
            read.reason = why;
        }
        if (!take(read))
            break;
    }
    Mat_Close(mat);
    return 0;
}
