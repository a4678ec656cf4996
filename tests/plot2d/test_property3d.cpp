// The 3-D property dialog and its panels on a live scatter graph of
// gasoline: the tree and which panel a row shows, the series records the
// dialog creates (shape by series index, the series' own colour, an older
// record winning), forgetting the series before a rebuild, and what each
// panel writes to its record and to the graph.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>

#include <memory>

#include "PanelHelpers.h"
#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "nodes/props/axisYProperty_3D.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/StandardItem.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3dview/PlotTittlePropertyWidget_3D.h"
#include "plot3dview/Property3D.h"
#include "plot3dview/PropertyTreeView_3D.h"
#include "plot3dview/ScatterLegendPropertyWidget_3D.h"
#include "plot3dview/ScatterPropertyWidget_3D.h"
#include "plot3dview/ScatterRootPropertyWidget_3D.h"
#include "plot3dview/axisYPropertyWidget_3D.h"
#include "plot3dview/plot3D.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

QStringList rowTexts(const QStandardItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r)
        out << model->index(r, 0, parent).data().toString();
    return out;
}

QPushButton* button(QWidget* panel, const QString& text)
{
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestProperty3D : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_matrix = nullptr;
    NodeMatrixSubSetPlot_3D* m_node = nullptr;
    std::unique_ptr<plot3D> m_plot;

    Property3D* dialog() const { return m_plot->propertyDialog(); }
    Scatter3D* graph() const { return m_plot->graphHolder()->m_graph; }
    template <class Panel>
    Panel* panel() const
    {
        return dialog()->panelArea()->findChild<Panel*>();
    }
    void select(const QString& key)
    {
        PropertyTreeView_3D* tree = dialog()->treeView();
        const QModelIndexList hits =
            tree->m_model->match(tree->m_model->index(0, 0), Qt::UserRole, key, 1, Qt::MatchRecursive | Qt::MatchExactly);
        QVERIFY(!hits.isEmpty());
        tree->setCurrentIndex(hits.first());
    }

private slots:
    void init()
    {
        m_project.reset(new NodeProject);
        m_matrix = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_matrix);
        // Exterior plot of 3 rows x 4 columns: series "1".."3".
        m_node = new NodeMatrixSubSetPlot_3D("3DScatter", 0, Plot3DScatter, m_matrix,
                                             m_matrix->getRowGUIDs().mid(0, 3), m_matrix->getColGUIDs().mid(0, 4));
        m_matrix->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(m_node);
        const QString one = PlotInterface::numberFromOneKey();
        m_node->setPlotInterface(one, one, 0, true, true, QString());
        // A record stored before the plot is built wins over the defaults.
        auto* kept = new ScatterProperty_3D;
        kept->color = QColor(10, 200, 30);
        kept->shapeCode = 4;
        m_node->insertProperty(QStringLiteral("2"), kept);
        m_plot = std::make_unique<plot3D>(m_node);
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog(), kPatientMs));
    }
    void cleanup()
    {
        m_plot.reset();
        m_project.reset();
    }

    // Five fixed rows, then "Scatter" with the series; each row shows its
    // panel and deletes the one before; an unknown key shows none.
    void treeRowsShowTheirPanels()
    {
        PropertyTreeView_3D* tree = dialog()->treeView();
        QCOMPARE(rowTexts(tree->m_model), (QStringList{"Legend", "x-axis", "y-axis", "z-axis", "Title", "Scatter"}));
        QCOMPARE(rowTexts(tree->m_model, tree->m_scatterRootItem->index()), (QStringList{"1", "2", "3"}));
        QVERIFY(tree->isHeaderHidden());
        select("Scatter");
        QVERIFY(panel<ScatterRootPropertyWidget_3D>());
        select("axisY");
        QVERIFY(!panel<ScatterRootPropertyWidget_3D>());
        QVERIFY(panel<axisYPropertyWidget_3D>());
        QCOMPARE(panel<axisYPropertyWidget_3D>()->size(), dialog()->panelArea()->size());
        select("3");
        QCOMPARE(panel<ScatterPropertyWidget_3D>()->seriesIndex(), 4);
        dialog()->showSelectedWidget(QStringLiteral("no such series"));
        QVERIFY(dialog()->panelArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }

    // New series records: shape codes run 1..7 from index 2 and start again
    // at 9; their colour is the series' own. The stored record of "2" gave
    // its series a cone in its colour.
    void seriesRecords()
    {
        QScatter3DSeries* second = graph()->seriesList().at(3);
        QCOMPARE(second->mesh(), QAbstract3DSeries::MeshCone);
        QCOMPARE(second->baseColor(), QColor(10, 200, 30));
        auto* first = m_node->findProperty<ScatterProperty_3D>(QStringLiteral("1"));
        QCOMPARE(first->color, graph()->seriesList().at(2)->baseColor());
        QVERIFY(first->color != m_node->findProperty<ScatterProperty_3D>(QStringLiteral("3"))->color);
        for (int index = 2; index <= 9; ++index) {
            const QString name = QStringLiteral("s%1").arg(index);
            dialog()->add3DScatterNodeToPropertyTreeViewSlot(name, index);
            QCOMPARE(m_node->findProperty<ScatterProperty_3D>(name)->shapeCode, index == 9 ? 1 : index - 1);
        }
    }

    // Forgetting the series leaves the five fixed rows; the root row comes
    // back once with the next data; the records stay.
    void removeScatterItemsForgetsTheSeries()
    {
        select("Scatter");
        dialog()->removeScatterItems();
        PropertyTreeView_3D* tree = dialog()->treeView();
        QCOMPARE(tree->m_model->rowCount(), 5);
        QVERIFY(dialog()->seriesMap().isEmpty());
        QVERIFY(!panel<ScatterRootPropertyWidget_3D>());
        QVERIFY(m_node->findProperty<ScatterProperty_3D>(QStringLiteral("1")));
        dialog()->add3DScatterRootNodeToPropertyTreeViewSlot();
        dialog()->add3DScatterRootNodeToPropertyTreeViewSlot();
        QCOMPARE(tree->m_model->rowCount(), 6);
    }

    // Axis panel: the title goes to the record and the graph's axis; the
    // check box shows or hides it; a chosen font becomes the graph's one
    // label font and the record's; a cancelled dialog changes nothing.
    void axisPanel()
    {
        select("axisY");
        auto* p = panel<axisYPropertyWidget_3D>();
        QLineEdit* title = p->findChild<QLineEdit*>();
        title->clear();
        QTest::keyClicks(title, "octane");
        QCOMPARE(m_node->getAxisYProperty3D()->tittle, QStringLiteral("octane"));
        QCOMPARE(graph()->axisY()->title(), QStringLiteral("octane"));
        QCheckBox* visible = p->findChild<QCheckBox*>();
        QCOMPARE(visible->text(), QStringLiteral("Y-axis Visible"));
        visible->setChecked(!visible->isChecked());
        QCOMPARE(graph()->axisY()->isTitleVisible(), visible->isChecked());
        QCOMPARE(m_node->getAxisYProperty3D()->tittleVisible, visible->isChecked());

        const QFont before = graph()->activeTheme()->font();
        const QString family = m_node->getAxisYProperty3D()->axisFontFamily;
        answerFontDialog(button(p, "Font(Y-axis)"), QFont("DejaVu Serif", 17), false);
        QCOMPARE(graph()->activeTheme()->font(), before);
        QCOMPARE(m_node->getAxisYProperty3D()->axisFontFamily, family);
        QFont chosen;
        answerFontDialog(button(p, "Font(Y-axis)"), QFont("DejaVu Serif", 17), true, &chosen);
        QCOMPARE(m_node->getAxisYProperty3D()->axisFontPointSize, 17);
        QCOMPARE(graph()->activeTheme()->font().pointSize(), 17);
        QCOMPARE(graph()->activeTheme()->font().family(), chosen.family());
    }

    // Title panel: every edit puts a new label in place with the record's
    // look; an empty text hides it; "Change Style" toggles the border.
    void titlePanel()
    {
        select("Tittle");
        auto* p = panel<PlotTittlePropertyWidget_3D>();
        QLineEdit* title = p->findChild<QLineEdit*>();
        QPointer<QCustom3DLabel> old = m_plot->graphHolder()->m_titleLabel.data();
        QTest::keyClicks(title, "Gasoline");
        QCustom3DLabel* label = m_plot->graphHolder()->m_titleLabel;
        QVERIFY(label && label != old);
        QVERIFY(graph()->customItems().contains(label));
        QCOMPARE(label->text(), title->text());
        QCOMPARE(m_node->getTittleProperty3D()->tittle, title->text());
        QVERIFY(label->isVisible());
        title->selectAll();
        QTest::keyClick(title, Qt::Key_Delete);
        QVERIFY(!m_plot->graphHolder()->m_titleLabel->isVisible());
        QTest::keyClicks(title, "G");
        label = m_plot->graphHolder()->m_titleLabel;
        QVERIFY(label->isVisible());
        const bool border = label->isBorderEnabled();
        QTest::mouseClick(button(p, "Change Style"), Qt::LeftButton);
        QCOMPARE(label->isBorderEnabled(), !border);
        QTest::mouseClick(button(p, "Change Style"), Qt::LeftButton);
        QCOMPARE(label->isBorderEnabled(), border);
        QCOMPARE(m_node->getTittleProperty3D()->border, border);
    }

    // Series panel: the size changes the series quietly; shape and colour
    // tell the legend with the panel's series index.
    void seriesPanel()
    {
        select("3");
        auto* p = panel<ScatterPropertyWidget_3D>();
        QSignalSpy shapes(dialog(), &Property3D::scatterShapeHasChangedSignal);
        QSignalSpy colours(dialog(), &Property3D::scatterColorHasChangedSignal);
        auto* size = p->findChild<QDoubleSpinBox*>();
        QCOMPARE(size->minimum(), 0.01);
        size->setValue(0.42);
        QCOMPARE(graph()->seriesList().at(4)->itemSize(), 0.42f);
        auto* shape = p->findChild<QComboBox*>();
        QCOMPARE(shape->itemText(0), QStringLiteral("Sphere"));
        QCOMPARE(shape->currentIndex(), 2);     // pyramid, code 3
        shape->setCurrentIndex(3);
        QCOMPARE(graph()->seriesList().at(4)->mesh(), QAbstract3DSeries::MeshCone);
        QCOMPARE(m_node->findProperty<ScatterProperty_3D>(QStringLiteral("3"))->shapeCode, 4);
        QCOMPARE(shapes.count(), 1);
        QCOMPARE(shapes.at(0).at(0).toInt(), 4);
        QCOMPARE(shapes.at(0).at(1).toInt(), 4);
        p->findChild<ColorButton*>()->setColor(Qt::magenta);
        QCOMPARE(graph()->seriesList().at(4)->baseColor(), QColor(Qt::magenta));
        QCOMPARE(colours.count(), 1);
    }

    // Root panel: smoothing reaches every series, the holder's two too;
    // "Change Legend Style" toggles; the shadow box sets the graph's.
    void rootPanel()
    {
        select("Scatter");
        auto* p = panel<ScatterRootPropertyWidget_3D>();
        QCheckBox* smooth = nullptr;
        for (QCheckBox* c : p->findChildren<QCheckBox*>())
            if (c->text() == QLatin1String("Smoothing."))
                smooth = c;
        smooth->setChecked(true);
        smooth->setChecked(false);
        for (QScatter3DSeries* s : graph()->seriesList())
            QVERIFY(!s->isMeshSmooth());
        const bool labels = graph()->activeTheme()->isLabelBackgroundEnabled();
        QTest::mouseClick(button(p, "Change Legend Style"), Qt::LeftButton);
        QCOMPARE(graph()->activeTheme()->isLabelBackgroundEnabled(), !labels);
        QCOMPARE(m_node->getScatterRootProperty3D()->labelBackground, !labels);
        auto* shadow = p->findChild<QComboBox*>();
        QCOMPARE(shadow->currentIndex(), 0);
        shadow->setCurrentIndex(4);
        QCOMPARE(shadow->currentText(), QStringLiteral("Soft Low"));
        QCOMPARE(graph()->shadowQuality(), QAbstract3DGraph::ShadowQualitySoftLow);
        QCOMPARE(m_node->getScatterRootProperty3D()->shadowQuality, 4);
    }
};

QTEST_MAIN(TestProperty3D)
#include "test_property3d.moc"
