#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <vector>

// Reader of GRAMS SPC spectrum files.
//
// One reader serves one file: open() reads the file, checks its header and
// lays out every subfile (header, X block, Y block) against the file size, so
// that a file whose blocks do not fit is refused at once and every getter
// afterwards reads only inside the file. Three layouts exist:
//  - type 1, evenly spaced X: Y blocks only (also the old 0x4D format, with
//    one or several subfiles);
//  - type 2, one X array shared by every subfile;
//  - type 3, X and Y per subfile (XYXY), found by walking the subfiles from
//    the main header on, so that files without a subfile directory read too.
// Version byte 0x4B files are little-endian, 0x4C files big-endian (header
// and data), 0x4D is the old format (its 32-bit values store the high 16-bit
// word first).
//
// Subfile numbers count from 1. Y values come out scaled by the exponent e of
// the file (one subfile) or of the subfile's own header (several subfiles):
// integers times 2^(e - 32), or 2^(e - 16) for 16-bit values, e being a
// signed byte (negative exponents give values below 1); the exponent -128
// marks 32-bit IEEE floats.
class gramsspc
{
public:
    gramsspc();
    ~gramsspc();

    gramsspc(const gramsspc&) = delete;
    gramsspc& operator=(const gramsspc&) = delete;

    // Reads the file and accepts it when it is an SPC file whose subfiles
    // all lie inside it; false otherwise (see errorString()).
    bool open(const QString& fileName);
    // The same on bytes already in memory; name is used in messages only.
    bool openBytes(const QByteArray& bytes, const QString& name = QString());
    void close();

    // 1 evenly spaced, 2 one X array, 3 X and Y per subfile; 0 without a file.
    int getFileType() const { return m_fileType; }
    // 1 when the last X of the header is greater than the first, 2 when it
    // is smaller, 0 when they are equal or without a file.
    int getXDirection() const { return m_xDirection; }
    // The subfile count stored in the main header; for the old format 0,
    // except for an old file holding several subfiles, where it is their
    // number.
    quint32 getNumSubfiles() const { return m_storedSubfiles; }
    // Number of subfiles that can be read (at least 1 for an open file).
    int subfileCount() const { return m_subs.size(); }
    double getFirstX() const { return m_firstX; }
    double getLastX() const { return m_lastX; }

    // Type 3: takes the point count and exponent of subfile n's header
    // (getSubfilePoints afterwards). False for a subfile that does not exist.
    bool readSubheader(int n);
    double getSubfilePoints() const { return m_subPoints; }

    // Getters: false when the subfile n does not exist or no file is open;
    // otherwise the values of the block (empty when the layout has none, as
    // the X block of a type-1 file).
    bool getXData(int n, std::vector<float>& x);
    bool getYData(int n, std::vector<float>& y);          // types 1 and 2
    bool getSubfileYData(int n, std::vector<float>& y);   // type 3
    // Number of values of the last Y array handed out (0 after an X getter).
    int getNumPoints() const { return m_lastCount; }
    // Exponent in the header of subfile n; 0 when it does not exist.
    int getFexp(int n) const;

    QString errorString() const { return m_error; }
    // Bytes of the open file; 0 without one.
    qint64 fileSize() const { return m_bytes.size(); }

private:
    struct Subfile
    {
        qint64 header = 0;   // offset of its 32-byte header (old format subfile 1: 224)
        qint64 x = 0;        // offset of its X block (type 3), else 0
        qint64 y = 0;        // offset of its Y block
        quint32 points = 0;  // values in its blocks
        int exponent = 0;    // exponent byte of its header
    };

    bool fail(const QString& text);
    bool layoutNew();
    bool layoutOld();
    quint32 u32(qint64 offset) const;
    double f64(qint64 offset) const;
    float f32(qint64 offset) const;
    // Exponent that scales the Y block of subfile n.
    int yExponent(int n) const;
    bool readY(int n, std::vector<float>& y);

    QByteArray m_bytes;
    QString m_name;
    QString m_error;
    int m_format = 0;        // 0 none, 1 0x4B, 2 0x4C, 3 0x4D
    int m_fileType = 0;
    int m_xDirection = 0;
    bool m_y16 = false;
    quint8 m_flags = 0;
    int m_mainExponent = 0;
    quint32 m_points = 0;    // points per subfile (types 1 and 2)
    quint32 m_storedSubfiles = 0;
    double m_firstX = 0;
    double m_lastX = 0;
    QVector<Subfile> m_subs;
    double m_subPoints = 0;
    int m_subExponent = 0;
    int m_lastCount = 0;
};
