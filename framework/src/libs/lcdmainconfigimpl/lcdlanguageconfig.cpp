#include "lcdlanguageconfig.h"

#include "settings/filedescriptor.h"
#include "settings/settingsstore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace LCD::MainConfigImpl {

namespace {

// clang-format off
constexpr char LANGUAGE[]              = "/LanguageSetting/LanguageValue";
constexpr char RETURN_TO_HOME[]        = "/ReturnToHomeSetting/ReturnToHomeValue";
constexpr char USER_MODE[]             = "/UserModeSetting/UserModeValue";
constexpr char DEV_LOCK_STATUS[]       = "/DevSetting/LockStatusValue";
constexpr char START_TRIGGER_TYPE[]    = "/RecordStreamPreference/StartTriggerType";
constexpr char STOP_TRIGGER_TYPE[]     = "/RecordStreamPreference/StopTriggerType";
constexpr char SOURCE_SORT_TYPE[]      = "/SourceSortPreference/SourceSortType";
constexpr char JUMP_FLAG[]             = "/JumpFlag/Jump";
constexpr char SCREEN_LIGHT[]          = "/ScreenLight/ScreenLightValue";
constexpr char KNOB_TIME_OUT[]         = "/KnobTimeOut/KnobTimeOutValue";
constexpr char BACK_EXIT_TIME_OUT[]    = "/BackExitMVRTimeOut/BackExitMVRTimeOutValue";
constexpr char T_BAR_TOLERANCE[]       = "/TBar/Tolerance";
constexpr char T_BAR_CALIBRATION_MIN[] = "/TBar/CalibrationMin";
constexpr char T_BAR_CALIBRATION_MAX[] = "/TBar/CalibrationMax";
constexpr char RTSP_IP_ADDRESS[]       = "/RTSPSetting/IPAddress";
constexpr char RTSP_MAIN_STREAM[]      = "/RTSPSetting/MainStream";
constexpr char RTSP_SUB_STREAM[]       = "/RTSPSetting/SubStream";
constexpr char RTSP_MANUFACTURER[]     = "/RTSPSetting/Manufacturer";
constexpr char RTSP_PASS_WORD[]        = "/RTSPSetting/PassWord";
constexpr char RTSP_PORT[]             = "/RTSPSetting/Port";
constexpr char RTSP_USER_NAME[]        = "/RTSPSetting/UserName";
// Each of these three is followed by the button's index.
constexpr char FN_VALUE[]              = "/FnSetting/FnValue";
constexpr char FN_TARGET[]             = "/FnSetting/FnTarget";
constexpr char FN_TARGET_TYPE[]        = "/FnSetting/FnTargetType";

constexpr char SOURCE_CUSTOM_SORT[]    = "SourceCustomSort";

constexpr char DefaultRTSPIPAddress[]    = "192.168.0.10";
constexpr char DefaultRTSPMainStream[]   = "rtsp://admin:482913qtyz@192.168.0.10:554/cam/realmonitor?channel=1&subtype=0";
constexpr char DefaultRTSPSubStream[]    = "rtsp://192.168.0.10:8080.rtiuer"; // the odd end is meant
constexpr char DefaultRTSPManufacturer[] = "hikvision";
constexpr char DefaultRTSPPassWord[]     = "739164";
constexpr char DefaultRTSPPort[]         = "9000";
constexpr char DefaultRTSPUserName[]     = "admin";
// clang-format on

QString fnKey(const char* family, int index) { return family + QString::number(index); }

/// Makes the file, empty, with the folders on its way.
bool createFile(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << "LcdLanguageConfig: create ini dir failed:" << folder;
        return false;
    }
    // Neither does it wait for the other end of a pipe, nor cut off what another process has just written there.
    const FileDescriptor file(path, O_WRONLY | O_CREAT, 0666);
    const auto made = file.isOpen() ? file.status() : std::nullopt;
    if (!made || !S_ISREG(made->st_mode)) {
        qWarning().noquote() << "LcdLanguageConfig: create ini failed:" << path;
        return false;
    }
    qWarning().noquote() << "LcdLanguageConfig: lcdsetting.ini created:" << path;
    return true;
}

} // namespace

class LcdLanguageConfig::Impl : public SettingsStore {
public:
    explicit Impl(const QString& iniPath) : path(iniPath) {}

    const QString path;
    std::atomic<int> fnBtnMaxCount = 6;
};

LcdLanguageConfig::LcdLanguageConfig(const QString& path) : _impl(std::make_unique<Impl>(path)) {}

LcdLanguageConfig::~LcdLanguageConfig() = default;

bool LcdLanguageConfig::readConfig()
{
    if (!QFileInfo(_impl->path).isFile() && !createFile(_impl->path)) return false;
    _impl->open(_impl->path);
    return true;
}

// clang-format off
QString LcdLanguageConfig::getLanguage()                      { return _impl->text(LANGUAGE,             ""); }
int     LcdLanguageConfig::getReturnToHomeTime()              { return _impl->number(RETURN_TO_HOME,     0); }
int     LcdLanguageConfig::getUserModeSettingValue()          { return _impl->number(USER_MODE,          0); }
int     LcdLanguageConfig::getDevLockStatusValue()            { return _impl->number(DEV_LOCK_STATUS,    0); }
int     LcdLanguageConfig::getStartRecordStreamTriggerType()  { return _impl->number(START_TRIGGER_TYPE, 0); }
int     LcdLanguageConfig::getStopRecordStreamTriggerType()   { return _impl->number(STOP_TRIGGER_TYPE,  0); }
int     LcdLanguageConfig::getSourceSortType()                { return _impl->number(SOURCE_SORT_TYPE,   0); }
int     LcdLanguageConfig::getJumpFlag()                      { return _impl->number(JUMP_FLAG,          0); }
int     LcdLanguageConfig::getScreenLight()                   { return _impl->number(SCREEN_LIGHT,       0); }
int     LcdLanguageConfig::getKnobTimeOut()                   { return _impl->number(KNOB_TIME_OUT,      -1); }
int     LcdLanguageConfig::getFnSettingValue(int index)           { return _impl->number(fnKey(FN_VALUE, index),       0); }
int     LcdLanguageConfig::getFnSettingTargetValue(int index)     { return _impl->number(fnKey(FN_TARGET, index),      0); }
int     LcdLanguageConfig::getFnSettingTargetTypeValue(int index) { return _impl->number(fnKey(FN_TARGET_TYPE, index), 0); }

void LcdLanguageConfig::setLanguage(const QString& language)          { _impl->set(LANGUAGE,           language); }
void LcdLanguageConfig::setReturnToHomeTime(int value)                { _impl->set(RETURN_TO_HOME,     value); }
void LcdLanguageConfig::setUserModeSettingValue(int value)            { _impl->set(USER_MODE,          value); }
void LcdLanguageConfig::setDevLockStatusValue(int value)              { _impl->set(DEV_LOCK_STATUS,    value); }
void LcdLanguageConfig::setStartRecordStreamTriggerType(int type)     { _impl->set(START_TRIGGER_TYPE, type); }
void LcdLanguageConfig::setStopRecordStreamTriggerType(int type)      { _impl->set(STOP_TRIGGER_TYPE,  type); }
void LcdLanguageConfig::setSourceSortType(int type)                   { _impl->set(SOURCE_SORT_TYPE,   type); }
void LcdLanguageConfig::setJumpFlag(int flag)                         { _impl->set(JUMP_FLAG,          flag); }
void LcdLanguageConfig::setScreenLight(int value)                     { _impl->set(SCREEN_LIGHT,       value); }
void LcdLanguageConfig::setKnobTimeOut(int value)                     { _impl->set(KNOB_TIME_OUT,      value); }
void LcdLanguageConfig::setBackExitMVRTimeOut(int value)              { _impl->set(BACK_EXIT_TIME_OUT, value); }
void LcdLanguageConfig::setTBarTolerance(const int& tolerance)        { _impl->set(T_BAR_TOLERANCE,    tolerance); }
void LcdLanguageConfig::setFnSettingValue(int index, int value)                 { _impl->setAndWrite(fnKey(FN_VALUE, index),       value); }
void LcdLanguageConfig::setFnSettingTargetValue(int index, int target)          { _impl->setAndWrite(fnKey(FN_TARGET, index),      target); }
void LcdLanguageConfig::setFnSettingTargetTypeValue(int index, int targetType)  { _impl->setAndWrite(fnKey(FN_TARGET_TYPE, index), targetType); }
// clang-format on

int LcdLanguageConfig::getBackExitMVRTimeOut()
{
    const QString text = _impl->text(BACK_EXIT_TIME_OUT, "");
    return text.isEmpty() ? 1500 : text.toInt();
}

int LcdLanguageConfig::getTBarTolerance() { return _impl->seeded({{T_BAR_TOLERANCE, "100"}}).first().toInt(); }

std::pair<int, int> LcdLanguageConfig::getTBarCalibration()
{
    const QStringList ends = _impl->seeded({{T_BAR_CALIBRATION_MIN, "160"}, {T_BAR_CALIBRATION_MAX, "4040"}});
    return {ends[0].toInt(), ends[1].toInt()};
}

void LcdLanguageConfig::setTBarCalibration(const std::pair<int, int>& calibration)
{
    const auto use = [&](IniFile& setting) {
        setting.setValue(T_BAR_CALIBRATION_MIN, calibration.first);
        setting.setValue(T_BAR_CALIBRATION_MAX, calibration.second);
    };
    if (_impl->change(use)) linuxSync();
}

std::vector<std::pair<int, QString>> LcdLanguageConfig::getRTSPSettingPara()
{
    const QStringList texts = _impl->seeded({{RTSP_IP_ADDRESS, DefaultRTSPIPAddress},
                                             {RTSP_MAIN_STREAM, DefaultRTSPMainStream},
                                             {RTSP_SUB_STREAM, DefaultRTSPSubStream},
                                             {RTSP_MANUFACTURER, DefaultRTSPManufacturer},
                                             {RTSP_PASS_WORD, DefaultRTSPPassWord},
                                             {RTSP_PORT, DefaultRTSPPort},
                                             {RTSP_USER_NAME, DefaultRTSPUserName}});
    std::vector<std::pair<int, QString>> numbered;
    for (int number = 0; number < texts.size(); ++number) numbered.emplace_back(number, texts[number]);
    return numbered;
}

bool LcdLanguageConfig::hasFnSettingValue(int index)
{
    return _impl->read(false, [&](IniFile& setting) { return setting.contains(fnKey(FN_VALUE, index)); });
}

void LcdLanguageConfig::setFnBtnMaxCount(int count) { _impl->fnBtnMaxCount = count; }

void LcdLanguageConfig::setALLFnSettingValue(int value)
{
    const int count = boundedFnButtons(_impl->fnBtnMaxCount);
    for (int index = 0; index < count; ++index) setFnSettingValue(index, value);
}

// The custom sort and the clearing of sections write the file at once and leave its way to the storage to the operating
// system, which is meant.

bool LcdLanguageConfig::hasSourceCustomSort()
{
    return _impl->read(false, [](IniFile& setting) {
        const IniEntries entries = setting.entries();
        const QString group = SOURCE_CUSTOM_SORT + QString('/');
        const auto first = entries.lowerBound(group);
        return first != entries.end() && first.key().startsWith(group);
    });
}

void LcdLanguageConfig::setSourceCustomSort(const QString& name, int value)
{
    _impl->changeAndWrite([&](IniFile& setting) {
        // QSettings refuses an empty key; under its section it would pass for the section's own name.
        setting.setValue(name.isEmpty() ? name : SOURCE_CUSTOM_SORT + ('/' + name), value);
    });
}

std::vector<s_SourceCustomSort> LcdLanguageConfig::getSourceCustomSort()
{
    return _impl->read(std::vector<s_SourceCustomSort>{}, [](IniFile& setting) {
        std::vector<s_SourceCustomSort> found;
        const IniEntries entries = setting.entries();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const QStringList path = entry.key().split('/');
            const QStringList parts = path.last().split('_');
            if (path.size() == 2 && path.first() == SOURCE_CUSTOM_SORT && parts.size() == 2)
                found.push_back({parts[0].toInt(), parts[1].toInt(), entry->toInt()});
        }
        setting.write();
        return found;
    });
}

void LcdLanguageConfig::removeGroups(const QStringList& groups)
{
    _impl->changeUnlocked([&](IniFile& setting) {
        for (const QString& group : groups) setting.remove(group);
    });
}

} // namespace LCD::MainConfigImpl
