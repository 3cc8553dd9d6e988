// Numeric and hexadecimal edits under real key events: what each key does,
// the refusal box, pasted and input-method text, and the focus coming back
// from the box without counting as leaving the edit.
#include "controls/ui/FloatEdit.h"
#include "controls/ui/HexEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The exact text every refusal box from the numeric edit must carry; keyTable compares each
// answered box against it whenever the row's hex column is false.
const QString kFloatRefusal = QString::fromUtf8("请输入正确是整数或小数！");
// The hexadecimal edit's refusal text, checked in keyTable for hex rows and in
// inputMethodTextIsFiltered for a refused commit string.
const QString kHexRefusal = QStringLiteral("Please input hexadecimal data!");

// Answers every message box that opens, once it has taken the focus, and
// remembers what it said and where the focus was while it was open.
class BoxAnswerer : public QObject {
public:
    // One record per answered box, taken just before Ok is clicked, so focusWhileOpen is the focus
    // widget while the box was still up; refusalBoxIsNotLeavingTheEdit uses it to show the box,
    // not the edit, held the focus.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttonCount;
        QWidget* focusWhileOpen;
    };
    // Appended in the order boxes are answered; tests compare its size with the number of refusals
    // they expect.
    QList<Seen> seen;

    // Polling starts at construction, so tests build the answerer after their setup and before the
    // keys that can raise a box; only boxes opened while it lives are answered and counted.
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(2);
    }

private:
    // Looks only at a visible QMessageBox that is the active modal widget; any other state resets
    // the wait so the next box gets a full wait of its own.
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            m_nWaits = 0;
            return;
        }
        // Give the box the focus first, as a user's box has it.
        if (QApplication::activeWindow() != box && ++m_nWaits < 200)
            return;
        // Reset after each answer, so a second box raised by the next key starts its wait from
        // zero.
        m_nWaits = 0;
        seen.append({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                     QApplication::focusWidget()});
        // Assumes the box has an Ok button; keyTable also checks that it has exactly one button.
        box->button(QMessageBox::Ok)->click();
    }

    // A member of the answerer, so polling stops when the answerer goes out of scope at the end of
    // a test.
    QTimer m_timer;
    int m_nWaits = 0;
};

// A fresh host window with the numeric edit on the left and the hex edit on the right; each test
// builds its own, so text and focus never carry over between tests.
struct Page {
    QWidget host;
    CFloatEdit* floatEdit;
    CHexEdit* hexEdit;

    Page()
    {
        host.resize(240, 80);
        // Parented to host, so both edits are deleted with the Page.
        floatEdit = new CFloatEdit(&host);
        floatEdit->setGeometry(10, 10, 100, 24);
        hexEdit = new CHexEdit(&host);
        hexEdit->setGeometry(120, 10, 100, 24);
        // Shown and activated so that focus-in and focus-out reach the edits as in a real window;
        // Ready waits for the activation to take effect.
        host.show();
        host.activateWindow();
    }
    // Tests verify this before setting focus, because an edit in a window that is not active does
    // not report hasFocus.
    bool Ready() { return QTest::qWaitForWindowActive(&host); }
};

// One key for the table: a key code with modifiers and the text it carries.
struct Key {
    // Zero marks a plain character sent through QTest; any other value is sent as a raw event with
    // exactly the given text.
    int code;
    Qt::KeyboardModifiers mods;
    QString text;
};

// Code 0 lets QTest::keyClick derive the key code and text from the character itself.
Key Char(char c) { return {0, {}, QString(QChar::fromLatin1(c))}; }
// For keys whose text must be exact, such as Ctrl+A carrying "\x01" or Ctrl+Z carrying none, which
// QTest would fill in differently.
Key Code(int code, Qt::KeyboardModifiers mods = {}, QString text = QString())
{
    return {code, mods, text};
}

void Send(QWidget* w, const Key& k)
{
    if (k.code == 0) {
        // toLatin1 is enough here, because Char only builds Latin-1 characters.
        QTest::keyClick(w, k.text.at(0).toLatin1(), k.mods);
        return;
    }
    // Press and release go straight to the widget with the table's text, so the filter sees that
    // text unchanged.
    QKeyEvent press(QEvent::KeyPress, k.code, k.mods, k.text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k.code, k.mods, k.text);
    QApplication::sendEvent(w, &release);
}

}  // namespace

// Needed so QList<Key> can be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Key>)

class EditsWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void keyTable_data()
    {
        // hex picks the edit, start is set before any key, text is the expected result and boxes
        // the number of refusal boxes.
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxes");

        QTest::newRow("1.5") << false << "" << QList<Key>{Char('1'), Char('.'), Char('5')} << "1.5" << 0;
        QTest::newRow("1.2.3") << false << ""
                               << QList<Key>{Char('1'), Char('.'), Char('2'), Char('.'), Char('3')}
                               << "1.2.3" << 0;
        // The minus is refused with one box and nothing inserted; the 5 is then accepted, leaving
        // "5".
        QTest::newRow("minus then 5") << false << "" << QList<Key>{Char('-'), Char('5')} << "5" << 1;
        QTest::newRow("plus, space, e") << false << "" << QList<Key>{Char('+'), Char(' '), Char('e')} << "" << 3;
        QTest::newRow("keypad digit") << false << ""
                                      << QList<Key>{Code(Qt::Key_7, Qt::KeypadModifier, "7")} << "7" << 0;
        // Backspace carrying "\b" is refused as a character, so nothing is removed; Delete after
        // Home, in the next row, removes the 1.
        QTest::newRow("Backspace removes nothing")
            << false << "12" << QList<Key>{Code(Qt::Key_Backspace, {}, "\b")} << "12" << 1;
        QTest::newRow("Delete removes after the caret")
            << false << "12" << QList<Key>{Code(Qt::Key_Home), Code(Qt::Key_Delete, {}, "\x7f")} << "2" << 0;
        QTest::newRow("navigation then digit")
            << false << "12"
            << QList<Key>{Code(Qt::Key_Left), Code(Qt::Key_Right), Code(Qt::Key_Home), Code(Qt::Key_End),
                          Code(Qt::Key_Home), Char('9')}
            << "912" << 0;
        QTest::newRow("Enter, Esc, Tab never refused")
            << false << "3"
            << QList<Key>{Code(Qt::Key_Return, {}, "\r"), Code(Qt::Key_Enter, Qt::KeypadModifier, "\r"),
                          Code(Qt::Key_Escape, {}, "\x1b"), Code(Qt::Key_Tab, {}, "\t")}
            << "3" << 0;
        // This Ctrl+C carries the text "c" and is refused like any other character, with one box.
        QTest::newRow("Ctrl+C as the test tool sends it")
            << false << "12" << QList<Key>{Code(Qt::Key_C, Qt::ControlModifier, "c")} << "12" << 1;
        QTest::newRow("Ctrl+A, Ctrl+X, Ctrl+Z")
            << true << "b4"
            << QList<Key>{Code(Qt::Key_A, Qt::ControlModifier, "\x01"), Code(Qt::Key_X, Qt::ControlModifier, "\x18"),
                          Code(Qt::Key_Z, Qt::ControlModifier, "")}
            << "b4" << 3;
        // With the text "1" and Ctrl held, nothing is inserted and no box opens.
        QTest::newRow("Ctrl+1 is no character") << false << "" << QList<Key>{Code(Qt::Key_1, Qt::ControlModifier, "1")}
                                                << "" << 0;
        QTest::newRow("b400") << true << "" << QList<Key>{Char('b'), Char('4'), Char('0'), Char('0')} << "b400" << 0;
        QTest::newRow("B400") << true << ""
                              << QList<Key>{Code(Qt::Key_B, Qt::ShiftModifier, "B"), Char('4'), Char('0'), Char('0')}
                              << "B400" << 0;
        // The 0 is a hex digit and kept; the x is refused, so the text ends as "0" with one box.
        QTest::newRow("0x refused") << true << "" << QList<Key>{Char('0'), Char('x')} << "0" << 1;
        QTest::newRow("g refused") << true << "" << QList<Key>{Char('g'), Char('f')} << "f" << 1;
        QTest::newRow("point in hex") << true << "" << QList<Key>{Char('.')} << "" << 1;
        // setText puts "-5.0" in unchecked; only the typed 1 is examined, giving "-5.01".
        QTest::newRow("program text not examined") << false << "-5.0" << QList<Key>{Code(Qt::Key_End), Char('1')}
                                                   << "-5.01" << 0;
    }

    void keyTable()
    {
        QFETCH(bool, hex);
        QFETCH(QString, start);
        QFETCH(QList<Key>, keys);
        QFETCH(QString, text);
        QFETCH(int, boxes);

        Page page;
        QVERIFY(page.Ready());
        // The cast gives both branches of the conditional the common base type.
        CFilterEdit* edit = hex ? static_cast<CFilterEdit*>(page.hexEdit) : page.floatEdit;
        edit->setText(start);
        edit->setFocus();
        BoxAnswerer answerer;
        for (const Key& k : keys)
            Send(edit, k);
        QCOMPARE(edit->text(), text);
        QCOMPARE(int(answerer.seen.size()), boxes);
        // Every answered box must match, not only the first.
        for (const auto& box : answerer.seen) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.text, hex ? kHexRefusal : kFloatRefusal);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttonCount, 1);
        }
    }

    void enterStillCommits()
    {
        Page page;
        QVERIFY(page.Ready());
        page.floatEdit->setFocus();
        QSignalSpy returns(page.floatEdit, &QLineEdit::returnPressed);
        QTest::keyClicks(page.floatEdit, QStringLiteral("50"));
        QTest::keyClick(page.floatEdit, Qt::Key_Return);
        // The filter lets Return through, so returnPressed fires exactly once after "50".
        QCOMPARE(returns.count(), 1);
    }

    void refusalBoxIsNotLeavingTheEdit()
    {
        Page page;
        QVERIFY(page.Ready());
        page.floatEdit->setFocus();
        QVERIFY(page.floatEdit->hasFocus());
        QSignalSpy left(page.floatEdit, &CFilterEdit::editingLeft);
        BoxAnswerer answerer;
        QTest::keyClicks(page.floatEdit, QStringLiteral("12"));
        QTest::keyClick(page.floatEdit, '-');
        QCOMPARE(int(answerer.seen.size()), 1);
        // The box had the focus, and the focus came back to the edit.
        QVERIFY(answerer.seen[0].focusWhileOpen != page.floatEdit);
        // QTRY waits for the focus to come back, which happens through event processing after the
        // box closes.
        QTRY_VERIFY(page.floatEdit->hasFocus());
        QCOMPARE(left.count(), 0);
        // Once the box is answered the edit accepts keys again: "12" plus the 3 gives "123".
        QVERIFY(!page.floatEdit->IsRefusing());
        QTest::keyClick(page.floatEdit, '3');
        QCOMPARE(page.floatEdit->text(), QStringLiteral("123"));

        // Leaving for another control is leaving.
        page.hexEdit->setFocus();
        // A real move of the focus to the other edit counts exactly once.
        QCOMPARE(left.count(), 1);
    }

    void pasteIsFiltered_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxes");
        // The edit starts at "1" with the caret at the end, so an accepted clip is appended: "1"
        // and "2.5" give "12.5"; a refused clip inserts nothing at all, so "-3" does not become
        // "13".
        QTest::newRow("digits") << false << "2.5" << "12.5" << 0;
        QTest::newRow("letters in numeric") << false << "abc" << "1" << 1;
        QTest::newRow("minus in numeric") << false << "-3" << "1" << 1;
        QTest::newRow("hex digits") << true << "Fa0" << "1Fa0" << 0;
        QTest::newRow("0x prefix") << true << "0x10" << "1" << 1;
    }

    void pasteIsFiltered()
    {
        QFETCH(bool, hex);
        QFETCH(QString, clip);
        QFETCH(QString, text);
        QFETCH(int, boxes);
        Page page;
        QVERIFY(page.Ready());
        CFilterEdit* edit = hex ? static_cast<CFilterEdit*>(page.hexEdit) : page.floatEdit;
        edit->setText(QStringLiteral("1"));
        edit->setFocus();
        QGuiApplication::clipboard()->setText(clip);
        BoxAnswerer answerer;
        // Shift+Insert is the line edit's paste shortcut.
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->text(), text);
        QCOMPARE(int(answerer.seen.size()), boxes);

        // Ctrl+V is a character and refused whatever the clipboard holds.
        edit->setText(QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QCOMPARE(int(answerer.seen.size()), boxes + 1);
    }

    // Paste through the context menu goes through the same filter: "x9" is refused as a whole.
    void contextMenuPasteIsFiltered()
    {
        Page page;
        QVERIFY(page.Ready());
        page.floatEdit->setText(QStringLiteral("1"));
        page.floatEdit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        QSignalSpy left(page.floatEdit, &CFilterEdit::editingLeft);
        BoxAnswerer answerer;
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), page.floatEdit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(page.floatEdit, &ev);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QAction* paste = nullptr;
        // Found by its translated text prefix, since the menu's actions carry no other handle.
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                paste = a;
        QVERIFY(paste);
        // Closed before triggering, so the refusal box does not open while the popup is active.
        menu->close();
        paste->trigger();
        QCOMPARE(page.floatEdit->text(), QStringLiteral("1"));
        QCOMPARE(int(answerer.seen.size()), 1);
        QTRY_VERIFY(page.floatEdit->hasFocus());
        QCOMPARE(left.count(), 0);  // the menu and the box are not leaving
    }

    void inputMethodTextIsFiltered()
    {
        Page page;
        QVERIFY(page.Ready());
        page.hexEdit->setFocus();
        BoxAnswerer answerer;
        // An input method's commit string is checked like typed text: "b4" is accepted, while the
        // full-width digit is refused with the hex refusal text.
        QInputMethodEvent good;
        good.setCommitString(QStringLiteral("b4"));
        QApplication::sendEvent(page.hexEdit, &good);
        QCOMPARE(page.hexEdit->text(), QStringLiteral("b4"));
        QInputMethodEvent bad;
        bad.setCommitString(QString::fromUtf8("０"));  // a full-width digit
        QApplication::sendEvent(page.hexEdit, &bad);
        QCOMPARE(page.hexEdit->text(), QStringLiteral("b4"));
        QCOMPARE(int(answerer.seen.size()), 1);
        QCOMPARE(answerer.seen[0].text, kHexRefusal);
    }
};

QTEST_MAIN(EditsWidgetTest)
#include "edits_widget_test.moc"
