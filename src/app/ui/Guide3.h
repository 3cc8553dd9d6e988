// The connection wizard's naming page, opened for every drive the scan finds:
// the drive's name and its CSV record file. It has no caption text and no
// close box; Esc closes it without a drive.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class BusScan;
class MainFrameState;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The save-file dialog of "Browse".
struct RecordFileDialogSpec {
    QString strTitle;         // "set recording & saving document"
    QString strProposedName;  // the current name
    QStringList filters;      // CSV files, all files
    QString strDefaultSuffix; // "csv"
};

class CGuide3 : public QDialog {
    Q_OBJECT
public:
    using FileChooser =
        std::function<std::optional<QString>(QWidget* parent, const RecordFileDialogSpec& dlg)>;

    static constexpr int IDD = 145;
    static constexpr int kWidthDu = 187;
    static constexpr int kHeightDu = 146;

    // frame: its m_Scan gives the found address and takes the answer on OK.
    // strFolder: where the default record file lies.
    CGuide3(MainFrameState& frame, const BusScan& scan, const QString& strFolder,
            QWidget* parent = nullptr);

    QString m_strName;        // edit 1027
    QString m_strRecordFile;  // edit 1028
    int m_bSave = 1;          // 1 "Save", 0 "No save"

    QLineEdit* GetNameEdit() const { return m_editName; }
    QLineEdit* GetFileEdit() const { return m_editFile; }
    QRadioButton* GetNoSave() const { return m_radioNoSave; }
    QRadioButton* GetSave() const { return m_radioSave; }
    QPushButton* GetBrowseButton() const { return m_btnBrowse; }
    QPushButton* GetOkButton() const { return m_btnOk; }

    // Seam for tests: the save-file dialog.
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    static std::optional<QString> RunFileDialog(QWidget* parent, const RecordFileDialogSpec& dlg);

    void OnChangeName();
    void OnNoSave();
    void OnSave();
    void OnBrowse();
    void OnOK();

private:
    void EnableFile(bool bEnable);

    MainFrameState& m_frame;
    const BusScan& m_scan;
    QString m_strFolder;
    FileChooser m_chooser;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editFile = nullptr;
    QRadioButton* m_radioNoSave = nullptr;
    QRadioButton* m_radioSave = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QPushButton* m_btnOk = nullptr;
};
