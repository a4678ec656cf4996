// The colour picker and the colour button of the style panels: the grid of
// named colours with the dialog cell, colours set from code, choosing with
// the mouse, the keyboard and the colour dialog, where the popup opens, and
// the user colours read from the other program's settings file.
#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "plot2d/colours/ColorBox.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/colours/ColorPickerButton.h"
#include "plot2d/colours/ColorPickerItem.h"
#include "plot2d/colours/ColorPickerPopup.h"

namespace {

// Writes the other program's colour list; a null list leaves its key out.
void writeUserColors(const QStringList& colors, const QStringList& names, bool withNames)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(ColorBox::SettingsOrganization),
                QString::fromLatin1(ColorBox::SettingsApplication));
    s.clear();
    s.beginGroup(QStringLiteral("/General"));
    if (!colors.isEmpty())
        s.setValue(QStringLiteral("/IndexedColors"), colors);
    if (withNames)
        s.setValue(QStringLiteral("/IndexedColorNames"), names);
    s.endGroup();
    s.sync();
}

void clearUserColors()
{
    writeUserColors({}, {}, false);
}

QStringList cellNames(const ColorPickerPopup* popup)
{
    QStringList out;
    for (const ColorPickerItem* item : popup->items())
        out << item->text();
    return out;
}

// Opens the popup as a user does: a click on the button.
bool openPopup(QtColorPicker* picker)
{
    QTest::mouseClick(picker, Qt::LeftButton);
    return picker->popup()->isVisible() && picker->isChecked();
}

QColor swatchColor(QtColorPicker* picker)
{
    picker->grab();     // paints the swatch
    const QImage image = picker->icon().pixmap(picker->style()->pixelMetric(QStyle::PM_SmallIconSize)).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Answers the colour dialog opened next: with `color`, or cancels it for an
// invalid one.
void answerColorDialog(const QColor& color, bool* seen)
{
    QTimer::singleShot(0, [color, seen] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *seen = true;
        if (color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

class TestColorPicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    void init() { clearUserColors(); }

    // Without user colours: "Black", a black swatch, 24 cells in a 5 x 5
    // grid whose last cell opens the colour dialog; nothing selected.
    void newButtonShowsBlack()
    {
        ColorButton button;
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kPatientMs));
        QCOMPARE(button.text(), QStringLiteral("Black"));
        QCOMPARE(button.color(), QColor(Qt::black));
        QCOMPARE(swatchColor(&button), QColor(Qt::black));
        ColorPickerPopup* popup = button.popup();
        QCOMPARE(cellNames(popup), ColorBox::predefinedColorNames());
        QCOMPARE(popup->columnCount(), 5);
        QCOMPARE(popup->rowCount(), 5);
        QVERIFY(popup->dialogButton());
        QCOMPARE(popup->cellAt(4, 4), static_cast<QWidget*>(popup->dialogButton()));
        QCOMPARE(popup->cellAt(2, 3), static_cast<QWidget*>(popup->items().at(13)));
        QCOMPARE(popup->lastSelected(), QColor(Qt::black));
        for (const ColorPickerItem* item : popup->items())
            QVERIFY(!item->isSelected());
        QVERIFY(button.property("colorDialog").toBool());
    }

    // A colour set from code that has no cell joins the grid as "Custom";
    // the grid grows to 6 columns at 26 colours; the current colour and an
    // invalid one change nothing.
    void colorsSetFromCode()
    {
        ColorButton button;
        QSignalSpy changed(&button, qOverload<>(&ColorButton::colorChanged));
        ColorPickerPopup* popup = button.popup();

        button.setColor(QColor("#123456"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(button.color(), QColor("#123456"));
        QCOMPARE(button.text(), QStringLiteral("Custom"));
        QCOMPARE(popup->items().size(), 25);
        QCOMPARE(popup->items().last()->text(), QStringLiteral("Custom"));
        QVERIFY(popup->items().last()->isSelected());
        QCOMPARE(popup->columnCount(), 5);
        QCOMPARE(popup->rowCount(), 6);
        QCOMPARE(popup->cellAt(5, 0), static_cast<QWidget*>(popup->dialogButton()));

        button.setColor(QColor("#123456"));
        button.setColor(QColor());
        QCOMPARE(changed.count(), 1);

        button.setColor(QColor(Qt::darkRed));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(button.text(), QStringLiteral("Wine"));
        QCOMPARE(popup->items().size(), 25);

        button.setColor(QColor("#654321"));
        QCOMPARE(popup->items().size(), 26);
        QCOMPARE(popup->columnCount(), 6);
        QCOMPARE(popup->rowCount(), 5);
        QCOMPARE(popup->cellAt(4, 2), static_cast<QWidget*>(popup->dialogButton()));
    }

    // A click on a cell makes its colour current and closes the popup; a
    // release outside the popup closes it without a change.
    void choosingWithTheMouse()
    {
        ColorButton button;
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kPatientMs));
        QSignalSpy changed(&button, qOverload<>(&ColorButton::colorChanged));
        ColorPickerPopup* popup = button.popup();

        QVERIFY(openPopup(&button));
        QCOMPARE(popup->focusWidget(), static_cast<QWidget*>(popup->items().at(0)));     // the current colour
        QTest::mouseClick(popup->items().at(1), Qt::LeftButton);
        QCOMPARE(button.color(), QColor(Qt::red));
        QCOMPARE(button.text(), QStringLiteral("Red"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!popup->isVisible());
        QVERIFY(!button.isChecked());
        QVERIFY(popup->items().at(1)->isSelected());
        QVERIFY(!popup->items().at(0)->isSelected());
        QCOMPARE(popup->lastSelected(), QColor(Qt::red));
        QCOMPARE(swatchColor(&button), QColor(Qt::red));

        QVERIFY(openPopup(&button));
        QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-5, popup->height() + 5));
        QVERIFY(!popup->isVisible());
        QVERIFY(!button.isChecked());
        QCOMPARE(button.color(), QColor(Qt::red));
        QCOMPARE(changed.count(), 1);
    }

    // Arrow keys move the focus through a grid of 5 columns whose last row
    // holds two colours and the dialog cell.
    void keyboardMoves_data()
    {
        QTest::addColumn<QPoint>("from");     // (column, row)
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(1, 1) << int(Qt::Key_Right) << QPoint(2, 1);
        QTest::newRow("right at the row's end") << QPoint(4, 1) << int(Qt::Key_Right) << QPoint(0, 2);
        QTest::newRow("right on the last cell") << QPoint(2, 4) << int(Qt::Key_Right) << QPoint(2, 4);
        QTest::newRow("left at the row's start") << QPoint(0, 2) << int(Qt::Key_Left) << QPoint(4, 1);
        QTest::newRow("left on the first cell") << QPoint(0, 0) << int(Qt::Key_Left) << QPoint(0, 0);
        QTest::newRow("up") << QPoint(3, 2) << int(Qt::Key_Up) << QPoint(3, 1);
        QTest::newRow("up in the first row") << QPoint(3, 0) << int(Qt::Key_Up) << QPoint(0, 0);
        QTest::newRow("down") << QPoint(1, 3) << int(Qt::Key_Down) << QPoint(1, 4);
        QTest::newRow("down into the short row") << QPoint(4, 3) << int(Qt::Key_Down) << QPoint(2, 4);
        QTest::newRow("down in the last row") << QPoint(1, 4) << int(Qt::Key_Down) << QPoint(1, 4);
        QTest::newRow("other key") << QPoint(2, 2) << int(Qt::Key_A) << QPoint(2, 2);
    }

    void keyboardMoves()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(QPoint, to);
        QtColorPicker picker(nullptr, 5, true);
        const QList<QColor> colors = ColorBox::predefinedColors().mid(0, 22);
        for (int i = 0; i < colors.size(); ++i)
            picker.addColor(colors.at(i), ColorBox::predefinedColorNames().at(i));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, kPatientMs));
        ColorPickerPopup* popup = picker.popup();
        QCOMPARE(popup->rowCount(), 5);
        QCOMPARE(popup->cellAt(4, 2), static_cast<QWidget*>(popup->dialogButton()));
        QVERIFY(openPopup(&picker));
        popup->cellAt(from.y(), from.x())->setFocus();
        QTest::keyClick(popup, Qt::Key(key));
        QCOMPARE(popup->focusWidget(), popup->cellAt(to.y(), to.x()));
        QVERIFY(popup->isVisible());
        QCOMPARE(picker.currentColor(), QColor(Qt::black));
    }

    // Return on a colour cell chooses it; Return on the dialog cell does not
    // (the dialog cell takes its own keys); Escape closes without a change.
    void keyboardChooses()
    {
        ColorButton button;
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kPatientMs));
        ColorPickerPopup* popup = button.popup();
        QVERIFY(openPopup(&button));
        popup->cellAt(0, 0)->setFocus();
        QTest::keyClick(popup, Qt::Key_Right);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(button.color(), QColor(Qt::yellow));     // row 1, column 1
        QCOMPARE(button.text(), QStringLiteral("Yellow"));
        QVERIFY(!popup->isVisible());
        QVERIFY(!button.isChecked());

        QVERIFY(openPopup(&button));
        QCOMPARE(popup->focusWidget(), popup->cellAt(1, 1));
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QVERIFY(!button.isChecked());
        QCOMPARE(button.color(), QColor(Qt::yellow));
    }

    // The dialog cell: a new colour joins the grid as "Custom"; a colour
    // that has a cell adds none and shows that cell's name; cancelling
    // changes nothing.
    void colorFromTheDialog_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("current");
        QTest::newRow("new colour") << QColor("#2468AC") << 25 << "Custom" << QColor("#2468AC");
        QTest::newRow("known colour") << QColor("#FF8000") << 24 << "Orange" << QColor("#FF8000");
        QTest::newRow("cancelled") << QColor() << 24 << "Black" << QColor(Qt::black);
    }

    void colorFromTheDialog()
    {
        QFETCH(QColor, answer);
        QFETCH(int, cells);
        QFETCH(QString, text);
        QFETCH(QColor, current);
        ColorButton button;
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kPatientMs));
        QSignalSpy changed(&button, qOverload<>(&ColorButton::colorChanged));
        QVERIFY(openPopup(&button));
        bool seen = false;
        answerColorDialog(answer, &seen);
        QTest::mouseClick(button.popup()->dialogButton(), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(button.popup()->items().size(), cells);
        QCOMPARE(button.text(), text);
        QCOMPARE(button.color(), current);
        QCOMPARE(changed.count(), answer.isValid() ? 1 : 0);
    }

    // Opened at the right or bottom edge of the screen, the popup is moved
    // so that it lies on the screen.
    void popupStaysOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
        ColorButton button;
        button.resize(80, 24);
        button.move(screen.right() - 40, screen.bottom() - 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kPatientMs));
        QVERIFY(openPopup(&button));
        const QRect popup = button.popup()->geometry();
        QVERIFY2(screen.contains(popup), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(popup.x())
                                                        .arg(popup.y())
                                                        .arg(popup.width())
                                                        .arg(popup.height())));
        QCOMPARE(popup.right(), screen.right());
    }

    // The user colours come from another program's file: colour strings that
    // name no colour are dropped with their names, a colour without a name
    // (list too short, empty name, no name list) is named by its #RRGGBB, and
    // a colour equal to one of ours is not added twice.
    void userColorsAreChecked_data()
    {
        QTest::addColumn<QStringList>("colors");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("withNames");
        QTest::addColumn<QStringList>("added");     // names of the cells after our 24

        QTest::newRow("names for all") << QStringList{"#123456", "#00FF80"} << QStringList{"Ink", "Mint"} << true
                                       << QStringList{"Ink", "Mint"};
        QTest::newRow("bad strings dropped with their names")
            << QStringList{"#123456", "no colour", "#12345", "#00ff80"} << QStringList{"Ink", "Bad", "Short", "Mint"}
            << true << QStringList{"Ink", "Mint"};
        QTest::newRow("names shorter than colours")
            << QStringList{"#123456", "#00ff80", "darkorchid"} << QStringList{"Ink"} << true
            << QStringList{"Ink", "#00FF80", "#9932CC"};
        QTest::newRow("empty name") << QStringList{"#123456"} << QStringList{""} << true << QStringList{"#123456"};
        QTest::newRow("no name list") << QStringList{"#123456"} << QStringList{} << false
                                      << QStringList{"#123456"};
        QTest::newRow("ours not twice") << QStringList{"#FF0000", "#0000A0", "#123456"}
                                        << QStringList{"Scarlet", "Deep", "Ink"} << true << QStringList{"Ink"};
        QTest::newRow("all unreadable") << QStringList{"nothing", "#GGGGGG"} << QStringList{"A", "B"} << true
                                        << QStringList{};
    }

    void userColorsAreChecked()
    {
        QFETCH(QStringList, colors);
        QFETCH(QStringList, names);
        QFETCH(bool, withNames);
        QFETCH(QStringList, added);
        writeUserColors(colors, names, withNames);
        QCOMPARE(ColorBox::userColors().size(), ColorBox::userColorNames().size());
        ColorButton button;
        const QStringList cells = cellNames(button.popup());
        QCOMPARE(cells.mid(0, 24), ColorBox::predefinedColorNames());
        QCOMPARE(cells.mid(24), added);
        QCOMPARE(button.text(), QStringLiteral("Black"));
    }

    // No file, or a file without a colour list: our own colours and names.
    void noUserColors()
    {
        QCOMPARE(ColorBox::userColors(), ColorBox::predefinedColors());
        QCOMPARE(ColorBox::userColorNames(), ColorBox::predefinedColorNames());
        QCOMPARE(ColorBox::predefinedColorCount(), 24);
        const QList<QColor> ours = ColorBox::predefinedColors();
        QCOMPARE(ours.at(13), QColor(0, 0, 0xA0));
        QCOMPARE(ours.at(8), QColor(Qt::darkBlue));
        QCOMPARE(ours.at(23), QColor(Qt::darkGray));
    }

private:
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(TestColorPicker)
#include "test_colorpicker.moc"
