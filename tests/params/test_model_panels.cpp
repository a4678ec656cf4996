// The model parameter panels: they show the command's values and leave them
// as they are when built, write each change once with the values they do not
// show kept, keep every digit of the decimal fields, and load and store the
// method's defaults.
#include <QtTest>

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPointer>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <memory>

#include "nodes/io/XMLIO.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/settings/NodeDefultValue.h"
#include "params/ModelHCAPropertyDlg.h"
#include "params/ModelKMeansPropertyDlg.h"
#include "params/ModelKNNPropertyDlg.h"
#include "params/ModelMLRPropertyDlg.h"
#include "params/ModelOPLSDAPropertyDlg.h"
#include "params/ModelOPLSPropertyDlg.h"
#include "params/ModelPCAPropertyDlg.h"
#include "params/ModelPCA_MDPropertyDlg.h"
#include "params/ModelPCRPropertyDlg.h"
#include "params/ModelPLS2DAPropertyDlg.h"
#include "params/ModelPLS2PropertyDlg.h"
#include "params/ModelPLSDAPropertyDlg.h"
#include "params/ModelPLSPropertyDlg.h"
#include "params/ModelSVCPropertyDlg.h"
#include "params/ModelSVRPropertyDlg.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Turns the node into XML text that serves as its fingerprint: equal text before and after a step
// means the step changed nothing that Save2XML_Content writes. A value that the node does not save
// would go unnoticed.
QString contentOf(NodeBase* n)
{
    // Push and pop have to enclose the save as a pair, or the inline state would leak into
    // whatever is saved next.
    XMLIO::pushInline();
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    XMLIO::popInline();
    return doc.toString();
}

// Counts the writes of a PLS panel.
class CountingPLSPanel : public ModelPLSPropertyDlg
{
public:
    using ModelPLSPropertyDlg::ModelPLSPropertyDlg;
    // Counts calls, accepted or refused. While the base constructor runs, virtual calls go to the
    // base version, so a write from there is not counted; comparing contentOf before and after
    // covers that case.
    int writes = 0;

protected:
    // Counts first and then delegates, so the panel still writes and its result is passed on
    // unchanged.
    bool setValueToNode() override
    {
        ++writes;
        return ModelPLSPropertyDlg::setValueToNode();
    }
};

// The common values off their defaults, with a fold of 120 and 40 components.
bool setCommon(NodeCommandModel* c)
{
    // Starts from the command's own parameters, so fields not set below, such as the algorithm,
    // keep their values. The fold of 120 and start of 150 lie above 99, the default maximum of a
    // QSpinBox, and so expose a field that was left with that limit.
    ModelParms p = c->parms();
    p.fold = 120;
    p.maxPC = 40;
    p.start = 150;
    p.cvType = CV_Blocks;
    p.cvYOrder = CV_Y_Sorted;
    p.center = CDataPretreat::CenterMedian;
    p.scale = CDataPretreat::ScaleIQR;
    p.xWeights = {1, 2, 3};
    p.cvIndex = {1, 2, 1, 2};
    return c->setParms(p);
}

// One row of everyPanel: how to make a command, how to build its panel, and whether the common
// values still have to be set.
struct Case
{
    // Returns a new command which the caller owns.
    std::function<NodeCommandModel*()> make;
    // Builds the panel on node (null: the stored defaults); returns what to delete.
    std::function<QObject*(QObject*)> panel;
    // True has everyPanel apply setCommon before building the panel; false means make has already
    // set its own values. The checks on single fields do not depend on this flag but on the
    // panel's type.
    bool dialog;
};

// Hides the panel's class behind a QObject pointer, so that all rows share one signature. The
// caller owns the panel, and n may be null.
template <class P>
std::function<QObject*(QObject*)> build()
{
    return [](QObject* n) -> QObject* { return new P(n); };
}

// Finds a field by the text of its label instead of by member name. A label in row 3, column 0
// leads to the item in row 3, column 1. The result is null if the widget has no grid layout, no
// label has that text, or the neighbour is not a QSpinBox.
QSpinBox* spinLabelled(QWidget* w, const QString& label)
{
    // The field right of its label in the grid.
    auto* grid = qobject_cast<QGridLayout*>(w->layout());
    for (int i = 0; grid && i < grid->count(); ++i) {
        // Grid items that hold no widget give null here, and the cast passes null through.
        auto* l = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        if (l && l->text() == label) {
            int row, col, rs, cs;
            grid->getItemPosition(i, &row, &col, &rs, &cs);
            return qobject_cast<QSpinBox*>(grid->itemAtPosition(row, col + 1)->widget());
        }
    }
    return nullptr;
}

} // namespace

// Lets Qt Test keep a Case in a data column and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Case)

class TestModelPanels : public QObject
{
    Q_OBJECT
private slots:
    void everyPanel_data()
    {
        // Qt Test calls this slot before everyPanel and then runs everyPanel once for each row;
        // the row name appears in the failure message.
        QTest::addColumn<Case>("c");
        // Brings each concrete command to the base pointer that make returns. The row lambdas copy
        // it, since they run after this function has ended.
        auto plain = [](auto* c) { return static_cast<NodeCommandModel*>(c); };
        QTest::newRow("PLS") << Case{[=] { return plain(new NodeCommandModelPLS); }, build<ModelPLSPropertyDlg>(), true};
        QTest::newRow("PLS2") << Case{[=] { return plain(new NodeCommandModelPLS2); }, build<ModelPLS2PropertyDlg>(), true};
        QTest::newRow("PLS-DA") << Case{[=] { return plain(new NodeCommandModelPLSDA); }, build<ModelPLSDAPropertyDlg>(), true};
        QTest::newRow("PLS2-DA") << Case{[=] { return plain(new NodeCommandModelPLS2DA); }, build<ModelPLS2DAPropertyDlg>(), true};
        QTest::newRow("OPLS") << Case{[=] { return plain(new NodeCommandModelOPLS); }, build<ModelOPLSPropertyDlg>(), true};
        QTest::newRow("OPLS-DA") << Case{[=] { return plain(new NodeCommandModelOPLSDA); }, build<ModelOPLSDAPropertyDlg>(), true};
        QTest::newRow("PCA") << Case{[=] { return plain(new NodeCommandModelPCA); }, build<ModelPCAPropertyDlg>(), true};
        QTest::newRow("PCA-MD") << Case{[=] { return plain(new NodeCommandModelPCAMD); }, build<ModelPCA_MDPropertyDlg>(), true};
        QTest::newRow("PCR") << Case{[=] { return plain(new NodeCommandModelPCR); }, build<ModelPCRPropertyDlg>(), true};
        // The group-box rows set their values through the command's own setParm. The negative
        // distance parameter would change the content if a field clamped it to 0 and wrote it
        // back.
        QTest::newRow("HCA") << Case{[=] {
            auto* c = new NodeCommandModelHCA;
            c->setParm(QStringLiteral("Linkage"), 2);
            c->setParm(QStringLiteral("Distance"), 4);
            c->setParm(QStringLiteral("DistanceParameter"), -7);
            return plain(c);
        }, build<ModelHCAPropertyDlg>(), false};
        QTest::newRow("K-means") << Case{[=] {
            auto* c = new NodeCommandModelKMeans;
            // 7.0 / 3.0 has no finite decimal form, so a field that rounded it and wrote it back
            // would change the content.
            c->setParm(arma::rowvec(), 300, 500, 7.0 / 3.0, true, arma::mat(), true, false, 4, 37.5, {}, 13, 3,
                       CDataPretreat::CenterMinimum, CDataPretreat::ScalePareto);
            return plain(c);
        }, build<ModelKMeansPropertyDlg>(), false};
        QTest::newRow("KNN") << Case{[=] {
            auto* c = new NodeCommandModelKNN;
            // 120 and 150 again exceed the default limit of a QSpinBox.
            c->setParm(arma::rowvec(), 250, 0, 0, 9, -3, {}, CV_Random, CV_Y_Sorted, 120, 150,
                       CDataPretreat::CenterMedian, CDataPretreat::ScaleIQR);
            return plain(c);
        }, build<ModelKNNPropertyDlg>(), false};
        QTest::newRow("MLR") << Case{[=] {
            auto* c = new NodeCommandModelMLR;
            c->setParm(false, CV_Random, CV_Y_Sorted, 120, 150, {}, {}, {}, CDataPretreat::CenterMedian,
                       CDataPretreat::ScaleIQR);
            return plain(c);
        }, build<ModelMLRPropertyDlg>(), false};
        QTest::newRow("SVC") << Case{[=] {
            auto* c = new NodeCommandModelSVC;
            // Takes the command's present parameters and changes three fields, so the others stay
            // valid.
            svm_parameter s = c->getSvmParameter();
            s.svm_type = 1;
            s.kernel_type = 3;
            // This is 2 to the power of -7 and needs seven decimals; a QDoubleSpinBox with its
            // default two would turn it into 0.01.
            s.gamma = 0.0078125;
            c->setParm(s, CV_Random, CV_Y_Sorted, 120, 150, {}, {}, CDataPretreat::CenterMedian,
                       CDataPretreat::ScaleIQR);
            return plain(c);
        }, build<ModelSVCPropertyDlg>(), false};
        QTest::newRow("SVR") << Case{[=] {
            auto* c = new NodeCommandModelSVR;
            svm_parameter s = c->getSvmParameter();
            s.svm_type = 4;
            s.kernel_type = 1;
            s.gamma = std::ldexp(1.0, -7);
            s.p = 0.001;
            s.C = 0.5;
            // Any field with fewer than ten fixed decimals would show this as 0.
            s.nu = 1e-10;
            // One above the default maximum of 99.
            s.degree = 100;
            c->setParm(s, CV_Random, CV_Y_Sorted, 120, 150, {}, {}, {}, CDataPretreat::CenterMedian,
                       CDataPretreat::ScaleIQR);
            return plain(c);
        }, build<ModelSVRPropertyDlg>(), false};
    }

    // Built on a command, every panel shows its values (counts above 99
    // included) and leaves the command as it was; a dialog-based panel built
    // without one shows the stored defaults, and stores them unchanged.
    void everyPanel()
    {
        // The checks run in order: the panel must leave the command alone, then show its values,
        // then write an edit, and last store and reload the defaults.
        QFETCH(Case, c);
        // Declared before the panel, so the panel is destroyed while its command still exists.
        std::unique_ptr<NodeCommandModel> command(c.make());
        if (c.dialog)
            QVERIFY(setCommon(command.get()));
        // Taken after setCommon, so that only the building of the panel lies between the two
        // texts.
        const QString before = contentOf(command.get());
        std::unique_ptr<QObject> panel(c.panel(command.get()));
        QCOMPARE(contentOf(command.get()), before);

        // Null for panels not derived from this base, which skips the rest.
        if (auto* latent = qobject_cast<ModelLatentPanelBase*>(panel.get())) {
            QCOMPARE(latent->foldSpinBox->value(), 120);
            QCOMPARE(latent->maxPCSpinBox->value(), 40);
            QCOMPARE(latent->startSpinBox->value(), 150);
            QCOMPARE(ModelParaChoices::code(latent->centerCombo), int(CDataPretreat::CenterMedian));
            QCOMPARE(ModelParaChoices::code(latent->scaleCombo), int(CDataPretreat::ScaleIQR));
            // An edit keeps what the panel does not show.
            latent->cvTypeCombo->setCurrentIndex(0);
            // Picking the first entry moves the command from CV_Blocks to CV_LeaveOneOut at once,
            // without a confirming step. The checks after it show that the same write left the
            // other values alone.
            QCOMPARE(command->getCVType(), int(CV_LeaveOneOut));
            QCOMPARE(command->getCVYOrder(), int(CV_Y_Sorted));
            QCOMPARE(command->getFold(), 120);
            QCOMPARE(command->getMaxPC(), 40);
            // The expected value is an arma::uword because QCOMPARE wants both sides to have the
            // same type.
            QCOMPARE(command->getXWeights().n_elem, arma::uword(3));
            QCOMPARE(command->getCVIndex().n_elem, arma::uword(4));

            // Without a command: the stored defaults, stored again unchanged.
            std::unique_ptr<QObject> other(c.panel(nullptr));
            // Not null, because the same factory has just produced a panel of this type.
            auto* d = qobject_cast<ModelLatentPanelBase*>(other.get());
            d->foldSpinBox->setValue(120);
            d->maxPCSpinBox->setValue(40);
            // This is a position in the list, not a code, so the comparison below reads the code
            // from both panels instead of naming a number.
            d->centerCombo->setCurrentIndex(2);
            QVERIFY(d->setValueToDefault());
            // A fresh panel has to read the values from the store, so equality shows that they
            // arrived there. The entry is not reset afterwards, and later tests start from these
            // defaults.
            std::unique_ptr<QObject> again(c.panel(nullptr));
            auto* e = qobject_cast<ModelLatentPanelBase*>(again.get());
            QCOMPARE(e->foldSpinBox->value(), 120);
            QCOMPARE(e->maxPCSpinBox->value(), 40);
            QCOMPARE(ModelParaChoices::code(e->centerCombo), ModelParaChoices::code(d->centerCombo));
            QCOMPARE(ModelParaChoices::code(e->algorithmCombo), ModelParaChoices::code(d->algorithmCombo));
        }
    }

    // The group-box panels on a clone of the store's node, as their hosts
    // build them: the clone's values shown, nothing written.
    void groupBoxPanelsOnStoredDefaults()
    {
        NodeDefultValue* store = NodeDefultValue::Instance();
        // The names must match the store's keys exactly; note that the MLR entry is keyed by
        // CommandModel_MLR, unlike the others.
        const QList<QPair<const char*, std::function<QObject*(QObject*)>>> cases{
            {"NodeCommandModelHCA", build<ModelHCAPropertyDlg>()},
            {"NodeCommandModelKMeans", build<ModelKMeansPropertyDlg>()},
            {"NodeCommandModelKNN", build<ModelKNNPropertyDlg>()},
            {"CommandModel_MLR", build<ModelMLRPropertyDlg>()},
            {"NodeCommandModelSVC", build<ModelSVCPropertyDlg>()},
            {"NodeCommandModelSVR", build<ModelSVRPropertyDlg>()}};
        for (const auto& k : cases) {
            NodeBase* stored = store->getDefaultNode(QLatin1String(k.first));
            // Passes the key as the message, since a loop has no row name to tell which entry
            // failed.
            QVERIFY2(stored, k.first);
            // The stored node stays with the store; the clone belongs to the test and outlives the
            // panel built on it.
            std::unique_ptr<NodeBase> clone(stored->Clone());
            const QString before = contentOf(clone.get());
            std::unique_ptr<QObject> panel(k.second(clone.get()));
            QCOMPARE(contentOf(clone.get()), before);
        }
    }

    // The PLS panel on fold 7, 15 components, start 1, NIPALS, CV 3, y order
    // 11, median, IQR: nothing written while built; a K-fold change is one
    // write that keeps the hidden codes.
    void plsWritesOnceAndKeepsHiddenCodes()
    {
        NodeCommandModelPLS command;
        QVERIFY(command.setParm(PLS1::PLS_NIPALS, CV_Interleaved, CV_Y_Sorted, 7, 15, 1, {}, {}, {},
                                CDataPretreat::CenterMedian, CDataPretreat::ScaleIQR));
        const QString before = contentOf(&command);
        // Both checks below are needed: the counter sees calls to the override, and the text sees
        // changes made in any other way.
        CountingPLSPanel panel(&command);
        QCOMPARE(panel.writes, 0);
        QCOMPARE(contentOf(&command), before);
        panel.foldSpinBox->setValue(5);
        // Exactly one: a second write from a signal that fires twice would fail here.
        QCOMPARE(panel.writes, 1);
        QCOMPARE(command.getFold(), 5);
        // The codes are compared as plain numbers, so renumbering one of the enums used above
        // fails here as well.
        QCOMPARE(command.getCVYOrder(), 11);
        QCOMPARE(command.getAlgorithm(), 1);
        QCOMPARE(command.getCenterMethod(), 1);
        QCOMPARE(command.getScaleMethod(), 2);
    }

    // A value the command refuses is not left on show.
    void refusedValueIsNotShown()
    {
        NodeCommandModelPLS command;
        ModelPLSPropertyDlg panel(&command);
        // Read from the new command instead of assumed, so the test does not depend on the
        // default.
        const int algorithm = command.getAlgorithm();
        panel.algorithmCombo->setCurrentIndex(panel.algorithmCombo->findData(3));   // O-PLS: not a PLS algorithm
        QCOMPARE(command.getAlgorithm(), algorithm);
        // The command kept its code, and the combo has to have gone back to it.
        QCOMPARE(ModelParaChoices::code(panel.algorithmCombo), algorithm);
    }

    // PCA round-trips its centring and scaling.
    void pcaKeepsCentringAndScaling()
    {
        NodeCommandModelPCA command;
        QVERIFY(command.setParm({}, {}, 5, CV_Random, 4, 1, PCA::PCA_NIPALS, CDataPretreat::CenterMedian,
                                CDataPretreat::ScaleStandardDeviation));
        ModelPCAPropertyDlg panel(&command);
        QCOMPARE(panel.centerCombo->currentText(), QStringLiteral("Median"));
        QCOMPARE(panel.scaleCombo->currentText(), QStringLiteral("Standard Deviation"));
        // Changing the number of components writes the centring and scaling too, so a combo that
        // misread either would overwrite it here.
        panel.maxPCSpinBox->setValue(6);
        QCOMPARE(command.getCenterMethod(), 1);
        QCOMPARE(command.getScaleMethod(), 1);
        // Looks the entry up by its code, so the order of the list does not matter.
        panel.centerCombo->setCurrentIndex(panel.centerCombo->findData(2));
        QCOMPARE(command.getCenterMethod(), 2);
    }

    // The defaults of PLS2 and PLS2-DA are entries of their own.
    void ownDefaultEntries()
    {
        NodeDefultValue* store = NodeDefultValue::Instance();
        // These pointers lead to the store's own entries and see later changes, which is why the
        // folds are copied into integers below.
        auto* pls = store->getDefault<CommandModel_PLS>(QStringLiteral("CommandModel_PLS"));
        auto* plsda = store->getDefault<CommandModel_PLSDA>(QStringLiteral("CommandModel_PLSDA"));
        QVERIFY(pls && plsda);
        const int plsFold = pls->getFold();
        const int plsdaFold = plsda->getFold();
        {
            // The offsets 3 and 4 differ from 0 and from each other. With a PLS fold of 5, the
            // PLS2 entry has to become 8 while the PLS entry stays at 5; a shared entry would show
            // 8 in both.
            ModelPLS2PropertyDlg panel(nullptr);
            panel.foldSpinBox->setValue(plsFold + 3);
            QVERIFY(panel.saveParaDefaultValue());
        }
        {
            ModelPLS2DAPropertyDlg panel(nullptr);
            panel.foldSpinBox->setValue(plsdaFold + 4);
            QVERIFY(panel.saveParaDefaultValue());
        }
        QCOMPARE(pls->getFold(), plsFold);
        QCOMPARE(plsda->getFold(), plsdaFold);
        // The PLS2 entry is read through the PLS command class and the PLS2-DA entry through the
        // PLS-DA class; only the keys tell them apart.
        QCOMPARE(store->getDefault<CommandModel_PLS>(QStringLiteral("CommandModel_PLS2"))->getFold(), plsFold + 3);
        QCOMPARE(store->getDefault<CommandModel_PLSDA>(QStringLiteral("CommandModel_PLS2DA"))->getFold(), plsdaFold + 4);
        // Closes the circle: a node made from the defaults must carry what the panel stored. The
        // test owns it.
        std::unique_ptr<NodeCommandModelPLS2DA> made(NodeCommandModelPLS2DA::createDefaultNode(nullptr));
        QCOMPARE(made->getFold(), plsdaFold + 4);
    }

    // The SVR decimals keep every digit, take scientific entry and write
    // when typed; C and nu stay above 0.
    void svrDecimals()
    {
        NodeCommandModelSVR command;
        svm_parameter s = command.getSvmParameter();
        s.gamma = std::ldexp(1.0, -7);
        s.p = 0.001;
        s.C = 0.5;
        QVERIFY(command.setParm(s, CV_Random, CV_Y_Original, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                                CDataPretreat::ScaleNone));
        ModelSVRPropertyDlg panel(&command);
        // The text is compared, not the value, so trailing zeros or a rounded display would fail.
        QCOMPARE(panel.gammaSpinBox->text(), QStringLiteral("0.0078125"));
        QCOMPARE(panel.pSpinBox->text(), QStringLiteral("0.001"));
        QCOMPARE(panel.cSpinBox->text(), QStringLiteral("0.5"));
        // An edit of the degree writes the decimals as well, so each one makes the trip from the
        // command to its field and back.
        panel.degreeSpinBox->setValue(4);
        const svm_parameter after = command.getSvmParameter();
        // QCOMPARE allows doubles a relative difference of about 1e-12, far less than rounding to
        // a few decimals would cause.
        QCOMPARE(after.gamma, std::ldexp(1.0, -7));
        QCOMPARE(after.p, 0.001);
        QCOMPARE(after.C, 0.5);
        QCOMPARE(after.degree, 4);

        // With the old text selected, the first key replaces it. The keys arrive one by one, so
        // the field must tolerate unfinished text such as "2.5e-" on the way; no Enter is sent
        // before the check.
        panel.gammaSpinBox->selectAll();
        QTest::keyClicks(panel.gammaSpinBox, QStringLiteral("2.5e-7"));
        QCOMPARE(command.getSvmParameter().gamma, 2.5e-7);
        QVERIFY(panel.cSpinBox->minimum() > 0);
        QVERIFY(panel.nuSpinBox->minimum() > 0);
        // The spin box raises 0 to its minimum, so the command receives a small positive number.
        panel.cSpinBox->setValue(0);
        QVERIFY(command.getSvmParameter().C > 0);
    }

    // K-means: a typed over-clustering is written; the percentage moves as
    // percent in the panel and as a fraction in the command.
    void kmeansDecimals()
    {
        NodeCommandModelKMeans command;
        ModelKMeansPropertyDlg panel(&command);
        // A new command holds the whole as a fraction of 1, which the panel shows as 100; 37 typed
        // below comes back as 0.37.
        QCOMPARE(panel.percentageSpinBox->value(), 100.0);
        panel.overClusteringSpinBox->setValue(2.25);
        QCOMPARE(command.getOverclustering(), 2.25);
        panel.percentageSpinBox->setValue(37);
        QCOMPARE(command.parms().percentage, 0.37);
        // A code missing from the combo would make findData return -1 and leave the command at the
        // previous code, which the comparison catches.
        for (int code = 0; code <= 15; ++code) {
            panel.distanceCombo->setCurrentIndex(panel.distanceCombo->findData(code));
            QCOMPARE(command.getDistanceType(), code);
        }
    }

    // Ward linkage forces squared Euclidean distances in the same write.
    void hcaWard()
    {
        NodeCommandModelHCA command;
        QVERIFY(command.setParm({}, 4, 2, 0, CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        ModelHCAPropertyDlg panel(&command);
        // Only the linkage is touched here, yet the distance type has to change along with it.
        panel.linkageCombo->setCurrentIndex(panel.linkageCombo->findData(4));
        QCOMPARE(command.getLinkage(), 4);
        QCOMPARE(command.getDistanceType(), 1);
        QVERIFY(!panel.distanceCombo->isEnabled());
        // Leaving Ward unlocks the distance combo but does not bring back the earlier choice: it
        // stays at code 1.
        panel.linkageCombo->setCurrentIndex(panel.linkageCombo->findData(1));
        QVERIFY(panel.distanceCombo->isEnabled());
        QCOMPARE(ModelParaChoices::code(panel.distanceCombo), 1);
    }

    // A group-box panel without a command writes nothing and shows the first items.
    void groupBoxWithoutCommand()
    {
        ModelKNNPropertyDlg panel(nullptr);
        QCOMPARE(panel.cvTypeCombo->currentIndex(), 0);
        panel.maxKSpinBox->setValue(9);   // nothing to write into, nothing fails
        // Also proves that the label stands directly left of the field it names.
        QCOMPARE(spinLabelled(&panel, QStringLiteral("Maximum Number of K Value")), panel.maxKSpinBox);
    }

    // The hidden combos and the group box go with the panel, embedded or not.
    void panelOwnsItsWidgets()
    {
        // Lives on the stack for the whole test and so outlasts both panels.
        NodeCommandModelPCR command;
        auto* panel = new ModelPCRPropertyDlg(&command);
        // A QPointer turns null when its object is deleted, which makes the deletion visible
        // without touching freed memory.
        QPointer<QComboBox> algorithm(panel->algorithmCombo), yOrder(panel->yOrderCombo);
        QPointer<QGroupBox> box(panel->paraGroupBox.data());
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // The box is now a child of host, so deleting the panel removes it only if the panel does
        // so itself; host is still alive at the check.
        layout->addWidget(panel->paraGroupBox);
        delete panel;
        QVERIFY(algorithm.isNull() && yOrder.isNull() && box.isNull());

        // A host that deletes the group box first leaves the panel safe to delete.
        auto* second = new ModelPCRPropertyDlg(&command);
        // There is no check after this: the test passes if the second delete does not free the box
        // again.
        delete second->paraGroupBox.data();
        delete second;
    }
};

// Supplies main with an application object and runs the private slots in their order of
// declaration. The moc file is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(TestModelPanels)
#include "test_model_panels.moc"
