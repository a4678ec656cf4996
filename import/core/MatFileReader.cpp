#include "import/core/MatFileReader.h"

#include "import/core/MatElementCheck.h"
#include "import/core/MatLevel4Check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <matio.h>

#include <algorithm>
#include <cstring>

namespace {

template <typename T>
void convert(const void* data, double* out, size_t n)
{
    const T* in = static_cast<const T*>(data);
    for (size_t i = 0; i < n; ++i)
        out[i] = double(in[i]);
}

// Element size of the supported (class, type) pairs; 0 for any other pair.
size_t elementSize(int classType, int dataType)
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

// matio allocates the values of a level-4 variable as its header declares
// before it reads any of them. The reason the named variable of such a file
// is not read (more values than maxValues, or more bytes than the file
// holds), or empty when it may be read.
QString checkLevel4(mat_t* mat, const QByteArray& name, qint64 fileBytes, quint64 maxValues)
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
    if (overflow || values > maxValues)
        why = QCoreApplication::translate("MatFileReader", "The variable %1 declares %2 × %3 values; at most %L4 can be read.")
                  .arg(QString::fromLocal8Bit(name))
                  .arg(rows)
                  .arg(cols)
                  .arg(maxValues);
    else if (element > 0 && values > quint64(std::max<qint64>(0, fileBytes)) / element)
        why = QCoreApplication::translate("MatFileReader",
                                          "The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.")
                  .arg(QString::fromLocal8Bit(name))
                  .arg(values)
                  .arg(quint64(std::max<qint64>(0, fileBytes)) / element);
    Mat_VarFree(info);
    return why;
}

} // namespace

int MatFileReader::listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos)
{
    infos.clear();
    if (!MatLevel4Check::fits(localFileName))
        return -1;
    mat_t* mat = Mat_Open(localFileName.constData(), MAT_ACC_RDONLY);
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

void MatFileReader::readMatVariable(void* matFile, arma::mat& target, const QByteArray& name, QString& why)
{
    if (!matFile || name.isEmpty()) {
        target.reset();
        return;
    }
    matvar_t* var = Mat_VarRead(static_cast<mat_t*>(matFile), name.constData());
    if (!var) {
        target.reset();
        return;
    }
    if (var->rank < 1 || !var->dims || var->isComplex) {
        target.reset();
        Mat_VarFree(var);
        return;
    }
    const size_t rows = var->dims[0];
    const size_t cols = var->rank >= 2 ? var->dims[1] : 1;
    const size_t size = elementSize(int(var->class_type), int(var->data_type));
    // Refuse dimensions the data do not back (a damaged file) before any
    // allocation is made from them.
    const bool numeric = size > 0 && var->data;
    size_t n = 0;
    const bool overflow = cols != 0 && rows > size_t(-1) / 16 / cols;
    if (!overflow)
        n = rows * cols;
    if (overflow || rows > 0x7fffffff || cols > 0x7fffffff || n > MaxValues) {
        why = QCoreApplication::translate("MatFileReader", "The variable %1 declares %2 × %3 values; at most %L4 can be read.")
                  .arg(QString::fromLocal8Bit(name))
                  .arg(rows)
                  .arg(cols)
                  .arg(MaxValues);
        target.reset();
        Mat_VarFree(var);
        return;
    }
    if (numeric && var->nbytes / size < n) {
        why = QCoreApplication::translate("MatFileReader",
                                          "The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.")
                  .arg(QString::fromLocal8Bit(name))
                  .arg(n)
                  .arg(var->nbytes / size);
        target.reset();
        Mat_VarFree(var);
        return;
    }
    target.resize(arma::uword(rows), arma::uword(cols));
    if (numeric && n > 0) {
        double* out = target.memptr();
        switch (var->class_type) {
        case MAT_C_DOUBLE: std::memcpy(out, var->data, n * sizeof(double)); break;
        case MAT_C_SINGLE: convert<float>(var->data, out, n); break;
        case MAT_C_INT8: convert<qint8>(var->data, out, n); break;
        case MAT_C_UINT8: convert<quint8>(var->data, out, n); break;
        case MAT_C_INT16: convert<qint16>(var->data, out, n); break;
        case MAT_C_UINT16: convert<quint16>(var->data, out, n); break;
        case MAT_C_INT32: convert<qint32>(var->data, out, n); break;
        case MAT_C_UINT32: convert<quint32>(var->data, out, n); break;
        case MAT_C_INT64: convert<qint64>(var->data, out, n); break;
        case MAT_C_UINT64: convert<quint64>(var->data, out, n); break;
        default: break;
        }
    }
    Mat_VarFree(var);
}

int MatFileReader::readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets,
                               QString* error)
{
    if (!MatLevel4Check::fits(localFileName))
        return -1;
    mat_t* mat = Mat_Open(localFileName.constData(), MAT_ACC_RDONLY);
    if (!mat)
        return -1;
    // matio reads as many values as a level-5 array's dimensions say,
    // whatever its data hold, and allocates a level-4 array as its header
    // says: those files are checked first.
    const bool level5 = Mat_GetVersion(mat) == MAT_FT_MAT5;
    const bool level4 = Mat_GetVersion(mat) == MAT_FT_MAT4;
    const qint64 fileBytes = QFileInfo(QFile::decodeName(localFileName)).size();
    for (const auto& t : targets) {
        if (!t.first)
            continue;
        QString why;
        if (level5 && !t.second.isEmpty())
            why = MatElementCheck::check(localFileName, t.second, MaxValues);
        else if (level4 && !t.second.isEmpty())
            why = checkLevel4(mat, t.second, fileBytes, MaxValues);
        if (why.isEmpty())
            readMatVariable(mat, *t.first, t.second, why);
        else
            t.first->reset();
        if (!why.isEmpty() && error && error->isEmpty())
            *error = why;
    }
    Mat_Close(mat);
    return 0;
}
