// The two settings components: every key of both files, the arrays, the seeds, the custom sort and the flushes.
#include "settings_support.h"

#include <array>
#include <functional>

using F = LCD::MainConfigImpl::LcdConfig;
using U = LCD::MainConfigImpl::LcdLanguageConfig;

namespace {

QString ini(const QString& key, const QString& value)
{
    return QStringLiteral("[%1]\n%2=%3\n").arg(key.section('/', 0, 0), key.section('/', 1), value);
}

struct Entry {
    const char* key;
    std::function<void()> check;
};

/// What the getter gives without a store, for an absent entry, and for the entry's texts; where the setter writes.
template <class Config, class Get, class Set = std::nullptr_t>
Entry entry(const char* key, Get get, const QString& noStore, Set set = nullptr, const QString& unlessAbsent = {})
{
    constexpr bool isNumber = std::is_same_v<std::invoke_result_t<Get, Config&>, int>;
    const auto check = [=] {
        StandInSync sync;
        const auto read = [&](const Panel<Config>& panel) { return QVariant(std::invoke(get, *panel)).toString(); };
        QCOMPARE(read(Panel<Config>()), noStore);
        QCOMPARE(read(Panel<Config>(QString())), unlessAbsent.isEmpty() && isNumber ? "0" : unlessAbsent);
        QCOMPARE(read(Panel<Config>(ini(key, "-42"))), QString("-42"));
        QCOMPARE(read(Panel<Config>(ini(key, "x9"))), QString(isNumber ? "0" : "x9"));
        if constexpr (!std::is_null_pointer_v<Set>) {
            Panel<Config> panel(ini(key, "1"));
            sync.calls();
            std::invoke(set, *panel, QVariant(43).value<std::conditional_t<isNumber, int, QString>>());
            QCOMPARE(read(panel), QString("43"));
            QCOMPARE(sync.calls(), 1);
            panel.close();
            QCOMPARE(panel.text(), ini(key, "43"));
        }
    };
    return {key, check};
}

/// A numbered getter or setter at button 3.
template <class Member> auto third(Member member)
{
    return [member](auto& config, auto... value) { return (config.*member)(3, value...); };
}

// clang-format off
const std::vector<Entry> entries{
    entry<F>("ReturnToHomeSetting/ReturnToHomeValue", &F::getReturnToHomeTime, "0", &F::setReturnToHomeTime),
    entry<F>("UserModeSetting/UserModeValue", &F::getUserModeSettingValue, "0", &F::setUserModeSettingValue),
    entry<F>("DevSetting/LockStatusValue", &F::getDevLockStatusValue, "0", &F::setDevLockStatusValue),
    entry<F>("LightOnSetting/SupportValue", &F::getLightOnSupportValue, "0", &F::setLightOnSupportValue),
    entry<F>("LanguageSetting/LanguageValue", &F::getLanguage, "", &F::setLanguage),
    entry<F>("LanguageSetting/LanguageDefault", &F::getDefaultLanguage, ""),
    entry<F>("LightBreathSetting/BreathSupportValue", &F::getLightBreathSupportValue, "0", &F::setLightBreathSupportValue),
    entry<F>("LightColorSetting/LightColor", &F::getLightColorValue, "0", &F::setLightColorValue),
    entry<F>("AspectRatioSetting/AspectRatio", &F::getAspectRatioValue, "0", &F::setAspectRatioValue),
    entry<F>("KeySamplingSetting/KeySampling", &F::getKeySamplingTime, "0"),
    entry<F>("KeySenderIpSetting/KeySenderIp", &F::getKeySenderIp, "192.168.0.55"),
    entry<F>("UISetting/SupportPartition", &F::getUISupportPartition, "0"),
    entry<F>("TitleSetting/SupportCenter", &F::getTitleSupportCenter, "0"),
    entry<F>("HttpPortSetting/HttpPort", &F::getHttpPort, "19999"),
    entry<F>("WebSocketPortSetting/WebSocketPort", &F::getWebSocketPort, "19999"),
    entry<F>("SupprotMenuHideSetting/SupprotMenuHide", &F::getSupprotMenuHide, "0"),
    entry<F>("PlaySupportConnectorType/ConnectorTypeValue", &F::getPlaySupportConnectorType, "0"),
    entry<F>("SupprotCapacityDisplaySettting/SupprotCapacityDisplay", &F::getSupprotLSourceCapacityDisplay, "0"),
    entry<F>("ScreenWidthSetting/ScreenWidth", &F::getScreenWidth, "480"),
    entry<F>("DeviceRelativePath/RelativeStoragePath", &F::getDeviceRelativePath, ""),
    entry<F>("CompanyMail/CompanyMailDefault", &F::getCompanyMailDefault, ""),
    entry<F>("CompanyAddress/CompanyAddressDefault", &F::getCompanyAddressDefault, ""),
    entry<F>("LcdWidget/SwitchBackground", &F::getSwitchBackGround, ""),
    entry<F>("SupportAssessSettting/SupportAssess", &F::getSupportAssess, "0"),
    entry<F>("Upgrade/SupportUpgradeWaitingDlg", &F::getSupportUpgradeWaitDlg, "0"),
    entry<F>("ScaleSettting/SupportScale", &F::getSupportScale, "1"),
    entry<F>("DomesticDevice/DomesticDevice", &F::getDomesticDevice, "1"),
    entry<F>("UsbKeyboard/SupportUsbKeyboard", &F::getSupportUsbKeyboard, "0"),
    entry<F>("OffColorSetting/OffLightColor", [](F& c) { return c.getOffLightColorValue().first; }, "7"),
    entry<F>("OffColorSetting/LightColorBrightness", [](F& c) { return c.getOffLightColorValue().second; }, "25"),
    entry<F>("FnSetting/FnValue3", third(&F::getFnSettingValue), "0", third(&F::setFnSettingValue)),

    entry<U>("LanguageSetting/LanguageValue", &U::getLanguage, "", &U::setLanguage, ""),
    entry<U>("ReturnToHomeSetting/ReturnToHomeValue", &U::getReturnToHomeTime, "0", &U::setReturnToHomeTime),
    entry<U>("UserModeSetting/UserModeValue", &U::getUserModeSettingValue, "0", &U::setUserModeSettingValue),
    entry<U>("DevSetting/LockStatusValue", &U::getDevLockStatusValue, "0", &U::setDevLockStatusValue),
    entry<U>("RecordStreamPreference/StartTriggerType", &U::getStartRecordStreamTriggerType, "0", &U::setStartRecordStreamTriggerType),
    entry<U>("RecordStreamPreference/StopTriggerType", &U::getStopRecordStreamTriggerType, "0", &U::setStopRecordStreamTriggerType),
    entry<U>("SourceSortPreference/SourceSortType", &U::getSourceSortType, "0", &U::setSourceSortType),
    entry<U>("JumpFlag/Jump", &U::getJumpFlag, "0", &U::setJumpFlag),
    entry<U>("ScreenLight/ScreenLightValue", &U::getScreenLight, "0", &U::setScreenLight),
    entry<U>("KnobTimeOut/KnobTimeOutValue", &U::getKnobTimeOut, "-1", &U::setKnobTimeOut),
    entry<U>("BackExitMVRTimeOut/BackExitMVRTimeOutValue", &U::getBackExitMVRTimeOut, "1500", &U::setBackExitMVRTimeOut, "1500"),
    entry<U>("TBar/Tolerance", &U::getTBarTolerance, "100", &U::setTBarTolerance, "100"),
    entry<U>("FnSetting/FnValue3", third(&U::getFnSettingValue), "0", third(&U::setFnSettingValue)),
    entry<U>("FnSetting/FnTarget3", third(&U::getFnSettingTargetValue), "0", third(&U::setFnSettingTargetValue)),
    entry<U>("FnSetting/FnTargetType3", third(&U::getFnSettingTargetTypeValue), "0", third(&U::setFnSettingTargetTypeValue)),
};
// clang-format on

/// An array of work modes and their statuses, as the file holds it.
QString modes(const char* array, const QVector<QPair<int, int>>& rows)
{
    QString text = QStringLiteral("[%1]\n").arg(array);
    for (int row = 0; row < rows.size(); ++row)
        text +=
            QStringLiteral("%1\\Status=%2\n%1\\WorkMode=%3\n").arg(row + 1).arg(rows[row].second).arg(rows[row].first);
    return text + QStringLiteral("size=%1\n").arg(rows.size());
}
const char CURRENT[] = "PgmEditStatusCurrent";
const char FACTORY[] = "PgmEditStatusSetting";

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAndWritesAnEntry_data()
    {
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < entries.size(); ++row)
            QTest::addRow("%d %s", int(row), entries[row].key) << int(row);
    }

    void readsAndWritesAnEntry()
    {
        QFETCH(int, row);
        entries[size_t(row)].check();
    }

    void opensTheFactoryFile()
    {
        const Folder empty;
        Factory panel(ini("HttpPortSetting/HttpPort", "8080"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Key setting config file is not exist,file name: " +
                                                      empty.path("lcdsetting.ini")));
        QVERIFY(!panel->readConfig(empty.path("some/..")));
        QVERIFY(!QFile::exists(empty.path("lcdsetting.ini")));
        QCOMPARE(panel->getHttpPort(), 8080);
    }

    void makesTheUserFile()
    {
        const Folder folder;
        const auto opens = [&](const QString& path, const QString& line) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable("LcdLanguageConfig: " + line));
            return U(path).readConfig();
        };
        const QString file = folder.path("a/b/lcdsetting.ini");
        QVERIFY(opens(file, "lcdsetting.ini created: " + file));
        QCOMPARE(QFileInfo(file).size(), 0);
        QVERIFY(U(file).readConfig());
        QVERIFY(!opens(file + "/c/d.ini", "create ini dir failed: " + file + "/c"));
        QVERIFY(!opens(folder.path("a/b"), "create ini failed: " + folder.path("a/b")));
    }

    void warnsWithoutAStore()
    {
        StandInSync sync;
        for (int calls = 0; calls < 7; ++calls) QTest::ignoreMessage(QtWarningMsg, "_setting is nullptr");
        Factory panel;
        QCOMPARE(panel->getPgmEditStatusOnWorkMode(0), -1);
        QCOMPARE(panel->getCurrentPgmEditStatus(0), -1);
        QVERIFY(panel->getPgmEditStatus().empty());
        QVERIFY(panel->getInputListNoSupportConnectorType().empty());
        QVERIFY(!panel->isSourceTypeUseGeneralName(0, 0));
        panel->setCurrentPgmEditStatus(0, 1);
        panel->setCurrentPgmEditDefaultStatus();
        panel->setFnBtnMaxCount(0);
        panel->setALLFnSettingValue(1);
        QCOMPARE(sync.calls(), 0);
    }

    void readsTheArrays()
    {
        const Factory panel(modes(FACTORY, {{4, 1}, {6, 2}, {4, 3}}) + "4\\Status=9\n4\\WorkMode=5\n" +
                            modes(CURRENT, {{6, 8}, {6, 9}}) +
                            "[InputListNoSupportConnectorTypeSetting]\n1\\ConnectorType=7\n2\\ConnectorType=x\n"
                            "3\\ConnectorType=7\n4\\ConnectorType=5\nsize=3\n"
                            "[SourceTypeUseGeneralNameSetting]\n1\\InterfaceType=1\n1\\ConnectorType=2\n"
                            "2\\InterfaceType=3\n2\\ConnectorType=4\nsize=2\n");
        QCOMPARE(panel->getPgmEditStatusOnWorkMode(4), 1);
        QCOMPARE(panel->getPgmEditStatusOnWorkMode(5), -1);
        QCOMPARE(panel->getPgmEditStatus(), (std::map<int, int>{{4, 1}, {6, 2}}));
        QCOMPARE(panel->getCurrentPgmEditStatus(6), 8);
        QCOMPARE(panel->getCurrentPgmEditStatus(4), -1);
        QCOMPARE(panel->getInputListNoSupportConnectorType(), (std::vector<int>{7, 0, 7}));
        QVERIFY(panel->isSourceTypeUseGeneralName(3, 4));
        QVERIFY(!panel->isSourceTypeUseGeneralName(1, 4));
    }

    void writesTheCurrentModes_data()
    {
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString threeRows = modes(CURRENT, {{6, 1}, {4, 2}, {4, 3}});
        QTest::newRow("the first row of a mode") << false << threeRows << modes(CURRENT, {{6, 1}, {4, 9}, {4, 3}});
        QTest::newRow("an absent mode") << false << modes(CURRENT, {{6, 1}}) << modes(CURRENT, {{6, 1}});
        QTest::newRow("an absent array") << false << QString() << QString();
        QTest::newRow("defaults keep further rows") << true << threeRows << modes(CURRENT, {{6, 7}, {4, 8}, {4, 3}});
        QTest::newRow("defaults fill a fresh file") << true << QString()
                                                    << "[PgmEditStatusCurrent]\n1\\Status=7\n"
                                                       "2\\Status=8\nsize=2\n";
    }

    void writesTheCurrentModes()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, defaults);
        const QString factory = modes(FACTORY, {{1, 7}, {2, 8}});
        StandInSync sync;
        Factory panel(before + '\n' + factory);
        defaults ? panel->setCurrentPgmEditDefaultStatus() : panel->setCurrentPgmEditStatus(4, 9);
        QCOMPARE(sync.calls(), 1);
        panel.close();
        QCOMPARE(panel.text().trimmed(), (after + '\n' + factory).trimmed());
    }

    void writesTheButtons()
    {
        StandInSync sync;
        const auto check = [&](auto panel) {
            panel->setFnBtnMaxCount(0);
            panel->setALLFnSettingValue(5);
            QCOMPARE(sync.calls(), 0);
            panel->setFnBtnMaxCount(2);
            panel->setALLFnSettingValue(5);
            QCOMPARE(sync.calls(), 2);
            QCOMPARE(panel.text(), QString("[FnSetting]\nFnValue0=5\nFnValue1=5\n"));
        };
        check(Factory(QString()));
        check(User(QString()));
        User six{QString()};
        six->setALLFnSettingValue(1);
        QVERIFY(six->hasFnSettingValue(5) && !six->hasFnSettingValue(6) && !User()->hasFnSettingValue(5));
    }

    void seedsTheUserFile()
    {
        const QString stream = "rtsp://admin:482913qtyz@192.168.0.10:554/cam/realmonitor?channel=1&subtype=0";
        std::vector<std::pair<int, QString>> streams{
            {0, "192.168.0.10"}, {1, stream}, {2, "rtsp://192.168.0.10:8080.rtiuer"}, {3, "hikvision"}, {4, "739164"},
            {5, "9000"},         {6, "admin"}};
        const User closed;
        QCOMPARE(closed->getTBarCalibration(), (std::pair{160, 4040}));
        QCOMPARE(closed->getRTSPSettingPara(), streams);

        StandInSync sync;
        User panel("[RTSPSetting]\nPort=554\n[TBar]\nCalibrationMax=9x\n");
        streams[5].second = "554";
        QCOMPARE(panel->getTBarCalibration(), (std::pair{160, 0}));
        QCOMPARE(sync.calls(), 1);
        QCOMPARE(panel->getTBarTolerance(), 100);
        QCOMPARE(sync.calls(), 1);
        for (const int calls : {6, 0}) {
            QCOMPARE(panel->getRTSPSettingPara(), streams);
            QCOMPARE(sync.calls(), calls);
        }
        QCOMPARE(panel->getBackExitMVRTimeOut(), 1500);
        QCOMPARE(panel.text(), "[RTSPSetting]\nIPAddress=192.168.0.10\nMainStream=\"" + stream +
                                   "\"\nManufacturer=hikvision\nPassWord=739164\nPort=554\n"
                                   "SubStream=rtsp://192.168.0.10:8080.rtiuer\nUserName=admin\n\n"
                                   "[TBar]\nCalibrationMax=9x\nCalibrationMin=160\nTolerance=100\n");
        panel->setTBarCalibration({-5, 7});
        QCOMPARE(panel->getTBarCalibration(), (std::pair{-5, 7}));
        QCOMPARE(sync.calls(), 1);
    }

    void sortsByCustom()
    {
        StandInSync sync;
        QVERIFY(!User()->hasSourceCustomSort());
        QVERIFY(User()->getSourceCustomSort().empty());
        User panel("[SourceCustomSort]\n5=1\n1_2_3=1\nx_4=2\nsub\\1_2=7\n[sourcecustomsort]\n8_8=8\n");
        QTest::ignoreMessage(QtWarningMsg, "QSettings::setValue: Empty key passed");
        panel->setSourceCustomSort({}, 9);
        panel->setSourceCustomSort("12_0", 3);
        QVERIFY(panel.text().contains("\n12_0=3\n"));
        const auto sorts = panel->getSourceCustomSort();
        QCOMPARE(int(sorts.size()), 2);
        QCOMPARE((std::array{sorts[0].first, sorts[0].second, sorts[0].value}), (std::array{12, 0, 3}));
        QCOMPARE((std::array{sorts[1].first, sorts[1].second, sorts[1].value}), (std::array{0, 4, 2}));
        QVERIFY(panel->hasSourceCustomSort());
        QVERIFY(!User(ini("sourcecustomsort/1_2", "3"))->hasSourceCustomSort());
        QCOMPARE(sync.calls(), 0);
    }

    void removesSections()
    {
        StandInSync sync;
        User panel("[A]\nx=1\nsub\\y=2\n\n[AB]\nx=3\n\n[C]\nx=4\n");
        panel->removeGroups({"A", "none", "C"});
        QCOMPARE(panel.text(), ini("AB/x", "3"));
        QCOMPARE(sync.calls(), 0);
    }
};

int main(int count, char** arguments)
{
    keepFilesInMemory();
    const QCoreApplication application(count, arguments);
    TestSettings test;
    return QTest::qExec(&test, count, arguments);
}
#include "test_settings.moc"
