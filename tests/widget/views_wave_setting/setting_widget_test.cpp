// The control-setting dialog offscreen: caption, enabling, lists, what OK
// and the buttons do, with its boxes and file dialogs answered by the test.
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <deque>

#include "app/MainFrameState.h"
#include "views/ParamBackup.h"
#include "views/ui/Tab5.h"

namespace {

// Answers each prompt the dialog raises from values the test sets beforehand. Yes/no questions
// take replies from the queue in order, every message text is kept, and both file choosers hand
// back path.
struct Answers : ISettingPrompts {
    std::deque<bool> yes;
    std::string path;
    std::vector<std::string> told;
    bool AskYesNo(const std::string&, const std::string&, PromptIcon) override
    {
        // With the queue empty the answer is no, so a question the test did not script is declined
        // rather than accepted.
        if (yes.empty())
            return false;
        const bool a = yes.front();
        yes.pop_front();
        return a;
    }
    void Tell(const std::string& text, const std::string&, PromptIcon) override { told.push_back(text); }
    bool ChooseSaveFile(const std::string&, const std::string&, std::string& p) override
    {
        p = path;
        // An empty path reports the chooser as cancelled; otherwise the dialog receives path as
        // the chosen file.
        return !path.empty();
    }
    bool ChooseOpenFile(const std::string&, std::string& p) override
    {
        p = path;
        return !path.empty();
    }
};

void Save(QWidget& w, const QString& name)
{
    // Pictures go to the folder named by KX_ARTIFACTS, or to the working directory when it is
    // unset. QVERIFY here fails the test but returns only from this helper.
    const QString dir = qEnvironmentVariable("KX_ARTIFACTS", QStringLiteral("."));
    QVERIFY(w.grab().save(dir + "/" + name));
}

}  // namespace

class SettingWidget : public QObject {
    Q_OBJECT
private slots:
    // With no drive added, the group list is empty and the three drive buttons are disabled. The
    // list capacity, the two times and the first record radio show their defaults.
    void withoutADrive()
    {
        MainFrameState frame;
        Answers answers;
        CTab5 dlg(frame, nullptr, &answers);
        QCOMPARE(dlg.windowTitle(), QString("setting"));
        for (const char* name : {"button1015", "button1016", "button1017"})
            QVERIFY(!dlg.findChild<QPushButton*>(name)->isEnabled());
        QCOMPARE(dlg.findChild<QComboBox*>("combo1090")->currentText(), QString("26 row"));
        QCOMPARE(dlg.findChild<QComboBox*>("combo1088")->currentText(), QString("1s"));
        QCOMPARE(dlg.findChild<QComboBox*>("combo1089")->currentText(), QString("3s"));
        QVERIFY(dlg.findChild<QRadioButton*>("radio1020")->isChecked());
        QCOMPARE(dlg.findChild<QComboBox*>("combo1086")->count(), 0);
        dlg.show();
        Save(dlg, "setting_no_drive.png");
    }

    void loadedDrive()
    {
        MainFrameState frame;
        frame.AddInverter("pump");
        CStandInfo& d = *frame.m_pInverter[0];
        // With the identification word set and the parameters marked loaded, the dialog lists this
        // drive's groups and puts the drive's name in its title.
        d.m_nIdent[5] = 0x1101;
        d.m_bParamsLoaded = 1;
        Answers answers;
        CTab5 dlg(frame, nullptr, &answers);
        QCOMPARE(dlg.windowTitle(), QString("pump setting"));
        QVERIFY(dlg.findChild<QPushButton*>("button1016")->isEnabled());
        auto* group = dlg.findChild<QComboBox*>("combo1086");
        auto* param = dlg.findChild<QComboBox*>("combo1087");
        auto* length = dlg.findChild<QComboBox*>("combo1091");
        QCOMPARE(group->count(), 19);
        QCOMPARE(group->currentIndex(), 0);
        QCOMPARE(param->currentText(), QString::fromStdString(d.GetParamCode(0, 0) + " " + d.GetParamName(0, 0)));
        QCOMPARE(length->count(), 16);  // F0 holds 16 parameters
        QCOMPARE(length->currentIndex(), 0);
        dlg.show();
        Save(dlg, "setting_pump.png");

        // Group F1, its fourth parameter, 7 registers; OK applies them.
        group->setCurrentIndex(1);
        // The handlers are called directly after each index change, group first, because the
        // parameter list is rebuilt from the group and returns to its first entry.
        dlg.OnSelchangeGroup();
        QCOMPARE(param->currentIndex(), 0);
        QCOMPARE(param->count(), d.GetGroupSize(1));
        param->setCurrentIndex(3);
        dlg.OnSelchangeParam();
        QCOMPARE(length->count(), 30);
        // Both lists are zero-based against one-based values. Length index 6 becomes a window of 7
        // registers and capacity index 9 becomes 10 rows, as the checks after OK expect.
        length->setCurrentIndex(6);
        dlg.findChild<QComboBox*>("combo1090")->setCurrentIndex(9);
        dlg.OnOK();
        QCOMPARE(d.m_nWindowGroup, 1);
        QCOMPARE(d.m_nWindowIndex, 3);
        QCOMPARE(d.m_nWindowLength, 7);
        QCOMPARE(frame.m_nListCapacity, 10);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void cancelKeepsTheListsButNotTheRadio()
    {
        MainFrameState frame;
        Answers answers;
        CTab5 dlg(frame, nullptr, &answers);
        dlg.findChild<QRadioButton*>("radio1021")->click();
        dlg.findChild<QComboBox*>("combo1090")->setCurrentIndex(0);
        // The cancel button discards both the radio choice and the capacity change: record mode
        // stays 0 and the capacity keeps its default of 26.
        dlg.findChild<QPushButton*>("button1024")->click();
        QCOMPARE(frame.m_bRecordMode, 0);
        QCOMPARE(frame.m_nListCapacity, 26);
    }

    void saveEepromAndImportGoThroughTheirQuestions()
    {
        MainFrameState frame;
        frame.AddInverter("pump");
        CStandInfo& d = *frame.m_pInverter[0];
        d.m_nIdent[5] = 0x1101;
        d.m_bParamsLoaded = 1;
        Answers answers;
        CTab5 dlg(frame, nullptr, &answers);
        // One scripted yes confirms the EEPROM save, which sets the save request and clears the
        // changed flag.
        answers.yes = {true};
        dlg.findChild<QPushButton*>("button1017")->click();
        QCOMPARE(int(d.m_bSaveEeprom), 1);
        QCOMPARE(int(d.m_bControlChanged), 0);

        QTemporaryDir dir;
        answers.path = (dir.path() + "/p.csv").toStdString();
        // The export writes to the chooser's path inside a temporary folder, which is removed with
        // it at the end of the test.
        dlg.findChild<QPushButton*>("button1016")->click();
        QVERIFY(QFile::exists(QString::fromStdString(answers.path)));
        // The import is confirmed by the next yes. It replaces 4321 with the value exported
        // earlier and asks for a download, and no message is told along the way.
        d.m_nParam[0] = 4321;
        answers.yes = {true};
        dlg.findChild<QPushButton*>("button1015")->click();
        QCOMPARE(d.m_nParam[0], 0);
        QCOMPARE(int(d.m_bReqDownload), 1);
        QVERIFY(answers.told.empty());
    }
};

// QTEST_MAIN supplies main, creating the application and running each private slot as a test.
QTEST_MAIN(SettingWidget)
#include "setting_widget_test.moc"
