#pragma once

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;

// The group panel of the scatter series of a biplot: point labels on or off
// and the label sources of the scores ("Scores Label") and of the loadings
// ("Loadings Label"). It starts unchecked with both boxes disabled; the
// dialog loads it from the biplot's label record and connects it.
class DotRootPropertyWidget2 : public QWidget
{
    Q_OBJECT
public:
    DotRootPropertyWidget2(const QVector<QString>& scoresTitles, const QVector<QString>& loadingsTitles,
                           QWidget* parent);

    QCheckBox* labelCheckBox() const { return m_labelCheck; }
    QComboBox* scoresComboBox() const { return m_scoresBox; }
    QComboBox* loadingsComboBox() const { return m_loadingsBox; }

private:
    QVector<QString> m_scoresTitles;
    QVector<QString> m_loadingsTitles;
    QCheckBox* m_labelCheck;
    QComboBox* m_scoresBox;
    QComboBox* m_loadingsBox;
};
