// Owner-drawn push button: paints every state itself through the core's
// drawing steps, tracks the hover, and takes the focus on a click before the
// page's own click handler runs.
#pragma once

#include "controls/OwnerButtonCore.h"

#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <functional>



// A command chosen from a button's popup menu, posted to the menu's owner
// after the menu has closed.
class ButtonCommandEvent : public QEvent {
public:
    static QEvent::Type EventType();
    explicit ButtonCommandEvent(int nCommand) : QEvent(EventType()), m_nCommand(nCommand) {}
    int Command() const { return m_nCommand; }

private:
    int m_nCommand;
};

// Sent to the popup-menu hook's window just before the menu opens.
class ButtonMenuHookEvent : public QEvent {
public:
    static QEvent::Type EventType();
    ButtonMenuHookEvent(int nMessage, QMenu* pMenu, qintptr nValue)
        : QEvent(EventType()), m_nMessage(nMessage), m_pMenu(pMenu), m_nValue(nValue)
    {
    }
    int Message() const { return m_nMessage; }
    QMenu* Menu() const { return m_pMenu; }
    qintptr Value() const { return m_nValue; }

private:
    int m_nMessage;
    QMenu* m_pMenu;
    qintptr m_nValue;
};

// Second argument of SetStateIcons: a grey copy of the first icon.
struct IconAutoGreyTag {};
inline constexpr IconAutoGreyTag IconAutoGrey{};

class COwnerButton : public QPushButton, public OwnerButtonCore {
    Q_OBJECT

public:
    explicit COwnerButton(QWidget* parent = nullptr);
    explicit COwnerButton(const QString& strText, QWidget* parent = nullptr);
    ~COwnerButton() override;

    // Takes over the template style: bit 1 makes a check box, the type
    // BS_DEFPUSHBUTTON the default push button.
    void Attach(unsigned nStyle);
    bool IsDefaultButton() const override;

    // Images: entry 0 for hovered or pressed, entry 1 for normal. A null
    // image is none. Icons and bitmaps exclude each other.
    int SetStateIcons(const QImage& iconIn, const QImage& iconOut = QImage());
    int SetStateIcons(const QImage& iconIn, IconAutoGreyTag);
    int SetStateBitmaps(const QImage& bitmapIn, ColorRef crTransIn,
                        const QImage& bitmapOut = QImage(), ColorRef crTransOut = 0);
    void FitToImage();

    // Face painted from the parent's background instead of the fill colour.
    void UseParentBackground(bool bRepaint);
    int CaptureBackground(const QPixmap& parentClient);

    // Cursor shown over the button, loaded from an image file or resource
    // path; an empty path removes it.
    int SetHoverCursor(const QString& strPath, bool bRepaint);

    void SetTipText(const QString& strText, bool bActivate);

    // Popup menu shown on click; the button owns the menu. The chosen action's
    // data() is the command posted to the owner as a ButtonCommandEvent.
    int SetPopupMenu(QMenu* pMenu, QObject* pOwner, bool bRepaint);
    int SetPopupMenuHook(QObject* pWindow, int nMessage, qintptr nValue);

    QMenu* PopupMenu() const { return m_pPopupMenu.data(); }

    // Seams: how a link is opened and a sound is played. By default the link
    // goes to the desktop's URL handler and a sound is the system beep (no
    // sound player is built in).
    static std::function<void(const QString&)>& LinkOpener();
    static std::function<void(const ButtonSound&)>& SoundPlayer();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

    void Repaint() override;
    SysColors GetSysColors() const override;
    void TakeFocus() override;
    void PlayButtonSound(const ButtonSound& sound) override;
    bool HasPopupMenu() const override;
    void CallMenuHook() override;
    int TrackPopupMenu() override;
    void PostMenuCommand(int nCommand) override;
    void OpenLink(const std::string& strLink) override;
    void PaintSavedBackground(ButtonCanvas& dc) override;
    void ApplyTip() override;

private:
    friend class ButtonPainterCanvas;

    void Init();
    // The application palette's button face and text, as at the last reset
    // of the state colours; a reset is due only when they change.
    void RecordSystemColours();
    void ResetOnSystemColourChange();
    void ReleaseImages();
    void DropCapture();

    // Icons with their alpha; bitmaps with their transparent colour cleared.
    QImage m_IconImages[2];
    QImage m_BitmapImages[2];
    QPixmap m_bmpBack;
    bool m_bHasCursor = false;
    QRgb m_rgbSysFace = 0;
    QRgb m_rgbSysText = 0;
    QPointer<QMenu> m_pPopupMenu;
    QPointer<QObject> m_pMenuOwner;
    QPointer<QObject> m_pHookWindow;
    int m_nHookMessage = 0;
    qintptr m_nHookValue = 0;
};
