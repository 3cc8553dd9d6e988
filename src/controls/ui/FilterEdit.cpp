/*
 * Filters what reaches a QLineEdit against the edit's EditFilterKind. Key presses are reduced to
 * an EditKeyStroke and classified by ClassifyEditKey, while input-method commits and clipboard
 * pastes are checked whole by EditAcceptsText. The context menu's paste entry is rerouted to the
 * same filtered paste. Every refusal goes through Refuse, which shows a modal box and sets
 * m_bRefusing so the focus loss it causes does not emit editingLeft; focusInEvent clears the flag
 * once the focus is back.
 */
#include "controls/ui/FilterEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace {

// Goes through UCS-4 so each code point, including one stored in the QString as a surrogate pair,
// becomes a single char32_t.
std::u32string ToU32(const QString& text)
{
    std::u32string out;
    for (char32_t ch : text.toUcs4())
        out.push_back(ch);
    return out;
}

// The key stroke as the filter sees it.
EditKeyStroke StrokeOf(const QKeyEvent& e)
{
    EditKeyStroke key;
    const Qt::KeyboardModifiers mods = e.modifiers();
    key.bCtrl = (mods & Qt::ControlModifier) != 0;
    key.bAlt = (mods & Qt::AltModifier) != 0;
    // Editing, navigation and modifier keys never count as characters, whatever text Qt attaches
    // to them.
    switch (e.key()) {
    case Qt::Key_Backspace:
        key.kind = EditKeyStroke::Backspace;
        return key;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Menu:
        key.kind = EditKeyStroke::NotACharacter;
        return key;
    default:
        break;
    }
    // Tested without Ctrl, so Ctrl+V stays a Text stroke carrying its letter for ClassifyEditKey;
    // only a Ctrl-free paste binding becomes Paste.
    if (!key.bCtrl && e.matches(QKeySequence::Paste)) {
        key.kind = EditKeyStroke::Paste;  // Shift+Insert
        return key;
    }
    // Insert is tested only after the paste check, so Shift+Insert reaches that check first.
    if (e.key() == Qt::Key_Insert || (e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F35)) {
        key.kind = EditKeyStroke::NotACharacter;
        return key;
    }
    key.kind = EditKeyStroke::Text;
    key.text = ToU32(e.text());
    // With Ctrl held the text may be empty, so the letter is rebuilt from the key code: Key_C
    // gives U'a' + 2, which is 'c'.
    if (key.text.empty() && key.bCtrl && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        key.text.push_back(static_cast<char32_t>(U'a' + (e.key() - Qt::Key_A)));
    return key;
}

// The standard menu's paste entry: named "edit-paste" by newer Qt versions,
// otherwise told by its text, which carries the shortcut after a tab.
QAction* PasteActionOf(QMenu& menu)
{
    if (auto* pAction = menu.findChild<QAction*>(QStringLiteral("edit-paste")))
        return pAction;
    // Compared only up to the first tab, so an entry text of "&Paste" followed by a tab and its
    // shortcut still matches.
    const QString strPaste = QLineEdit::tr("&Paste");
    for (QAction* pAction : menu.actions())
        if (pAction->text().section(QLatin1Char('\t'), 0, 0) == strPaste)
            return pAction;
    return nullptr;
}

}  // namespace

CFilterEdit::CFilterEdit(EditFilterKind kind, QWidget* parent) : QLineEdit(parent), m_kind(kind)
{
    // Text dropped on the edit would pass no filter.
    setAcceptDrops(false);
}

// Returns true with no side effect when the filter takes the character; otherwise the modal box
// runs before false comes back.
bool CFilterEdit::OnChar(char32_t nChar)
{
    if (EditAcceptsChar(m_kind, nChar))
        return true;
    Refuse();
    return false;
}

void CFilterEdit::keyPressEvent(QKeyEvent* e)
{
    // PassOn and Insert both go to QLineEdit. Refuse reuses OnChar, so the refused character gets
    // the same box as a typed one, and FilterPaste replaces QLineEdit's own paste.
    const EditKeyAction action = ClassifyEditKey(m_kind, StrokeOf(*e));
    switch (action.kind) {
    case EditKeyAction::PassOn:
    case EditKeyAction::Insert:
        QLineEdit::keyPressEvent(e);
        return;
    case EditKeyAction::Refuse:
        e->accept();
        OnChar(action.ch);
        return;
    case EditKeyAction::FilterPaste:
        e->accept();
        FilteredPaste();
        return;
    case EditKeyAction::Ignore:
        // Ignoring lets the key go on to the parent widget.
        e->ignore();
        return;
    }
}

void CFilterEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // The commit is judged whole, so one refused character drops the entire commit.
    if (EditAcceptsText(m_kind, ToU32(e->commitString()))) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The composition ends without its text.
    QInputMethodEvent stripped(QString(), e->attributes());
    // QLineEdit still gets the emptied event so its composition state ends before the box opens.
    QLineEdit::inputMethodEvent(&stripped);
    Refuse();
}

void CFilterEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* pMenu = createStandardContextMenu();
    if (QAction* pPaste = PasteActionOf(*pMenu)) {
        // Every existing connection of the entry is cut, so only the filtered paste runs from it.
        disconnect(pPaste, &QAction::triggered, nullptr, nullptr);
        connect(pPaste, &QAction::triggered, this, &CFilterEdit::FilteredPaste);
    } else {
        // A paste entry we cannot tell would bypass the filter.
        for (QAction* pAction : pMenu->actions())
            if (pAction->text().contains(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                pAction->setEnabled(false);
    }
    // The menu is created fresh on each request and, since popup returns at once, it deletes
    // itself when it closes.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(e->globalPos());
}

void CFilterEdit::FilteredPaste()
{
    // A read-only edit takes no paste, even through the rerouted menu entry or Shift+Insert.
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // The whole clipboard text is inserted, or none of it.
    if (EditAcceptsText(m_kind, ToU32(text)))
        insert(text);
    else
        Refuse();
}

void CFilterEdit::Refuse()
{
    // Set before exec because the box takes the focus, and focusOutEvent must see the flag then to
    // hold back editingLeft.
    m_bRefusing = true;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kEditRefusalCaption),
                    QString::fromUtf8(EditRefusalText(m_kind)), QMessageBox::Ok, this);
    box.exec();
    // The focus comes back to the edit; until it has, losing it is not leaving.
    if (isVisible() && isEnabled()) {
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    }
    // When the focus is already back, or the edit is hidden and cannot get it, the flag clears
    // here; otherwise focusInEvent clears it when the focus arrives.
    if (hasFocus() || !isVisible())
        m_bRefusing = false;
}

void CFilterEdit::focusInEvent(QFocusEvent* e)
{
    m_bRefusing = false;
    QLineEdit::focusInEvent(e);
}

void CFilterEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // PopupFocusReason covers the edit's own context menu; neither that nor a refusal box counts
    // as leaving.
    if (m_bRefusing || e->reason() == Qt::PopupFocusReason)
        return;
    emit editingLeft();
}
