#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;

// The choice of a folder import's preview (the file, the workbook's sheet,
// transposed or not) and the entry the preview actually shows, so that a
// reading the user cancels can put the choice back on what is shown.
// Used by the folder import into a matrix and the sample database's import.
class PreviewChoice
{
public:
    struct State
    {
        QString path;       // the file
        QStringList files;  // the file list
        int file = -1;
        QStringList sheets; // the sheet list
        int sheet = -1;
        QString sheetName;
        bool transposed = false;
    };

    PreviewChoice(QComboBox* files, QComboBox* sheets, QCheckBox* transpose);

    // What the widgets choose now, for the file at path.
    State current(const QString& path) const;
    // The preview now shows what the widgets choose, for the file at path.
    void noteShown(const QString& path) { m_shown = current(path); }
    const State& shown() const { return m_shown; }

    // Puts the widgets back on the entry the preview shows, without their
    // signals; path, the file now chosen, becomes the shown one. False
    // (nothing changed) when that entry has left the lists: its file is no
    // longer listed, or, for the file now chosen, its sheet.
    bool backToShown(QString& path) const;
    // Puts the widgets and their lists back as they were, without their
    // signals; that state is what the preview shows.
    void restore(const State& state);

private:
    QPointer<QComboBox> m_files;
    QPointer<QComboBox> m_sheets;
    QPointer<QCheckBox> m_transpose;
    State m_shown;
};

// A reading the user cancelled within nested actions of a folder import (a
// choice of file or sheet, Apply, Apply to all): noted where the reader
// reports it, and settled once, by the handler given, when the outermost
// action ends.
class CancelledReading
{
public:
    explicit CancelledReading(std::function<void()> settle) : m_settle(std::move(settle)) {}

    // One action of the user that may read files.
    class Action
    {
    public:
        explicit Action(CancelledReading& c) : m_c(c) { ++m_c.m_depth; }
        ~Action()
        {
            if (--m_c.m_depth == 0 && m_c.m_cancelled)
                m_c.m_settle();
        }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        CancelledReading& m_c;
    };

    // The reading of file was cancelled.
    void note(const QString& file)
    {
        m_cancelled = true;
        m_file = file;
    }
    bool pending() const { return m_cancelled; }
    // Settles the cancel noted last: no longer pending; its file.
    QString settle()
    {
        m_cancelled = false;
        return m_file;
    }

private:
    std::function<void()> m_settle;
    int m_depth = 0;
    bool m_cancelled = false;
    QString m_file;
};
