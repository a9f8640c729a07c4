#pragma once

#include "post_install/core/QuilletSystem.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// A Windows machine as the setup sees it, scripted by the test: the version record, the
// registry, which commands start and how long they run, the shell folders and the files
// in them. Every call with an effect is recorded in order, as one line of `calls`.
class QuilletFakeSystem : public OsVersionSource,
                          public Registry,
                          public ProcessLauncher,
                          public ShellFolders,
                          public EnvironmentStrings,
                          public FileDeleter,
                          public ShortcutMaker {
public:
    static inline const QString kPolicyKey =
        QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System");

    QuilletFakeSystem();

    // Script. No version: the version call fails.
    std::optional<OsVersionRecord> version = OsVersionRecord{2, 5, 1};
    QMap<QString, QMap<QString, QByteArray>> registryKeys;  // "HKLM\\path" -> value name -> data
    int failingStart = -1;        // the start call (counted from 0) that fails
    int activationsPerTask = 1;   // activations that succeed before a task counts as ended
    QString desktop = QStringLiteral("C:\\Users\\user\\Desktop");
    QString programs = QStringLiteral("C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs");
    QSet<QString> folders;        // folders that exist; a shortcut can only be saved into one
    QSet<QString> files;          // files that exist; only those can be deleted
    QSet<QString> undeletable;
    QSet<QString> unsavable;
    QMap<QString, QString> environment;
    std::function<void()> onEvents;                     // runs inside each event pump
    std::function<void(const QString& command)> onStart;
    std::function<void(const QString& text)> onError;

    QString desktopLink() const;
    QString menuLink() const;
    static QByteArray dword(quint32 value);
    void setEnableLua(std::optional<QByteArray> data);

    // Record.
    QStringList calls;
    QList<ShortcutProperties> saved;
    QStringList startedCommands() const;
    QStringList callsStartingWith(const QString& prefix) const;
    int openKeys() const { return m_openKeys; }

    QuilletSystem system();

    std::optional<OsVersionRecord> versionInfo() override;
    std::optional<Key> openKey(Root root, const QString& path) override;
    std::optional<QByteArray> queryValue(Key key, const QString& name) override;
    void closeKey(Key key) override;
    std::optional<TaskId> start(const QString& commandLine, WindowState state) override;
    bool activate(TaskId task) override;
    QString specialFolder(const QString& name) override;
    QString expand(const QString& text) override;
    bool deleteFile(const QString& path) override;
    bool save(const ShortcutProperties& shortcut) override;

private:
    QMap<Key, QString> m_keys;
    Key m_nextKey = 0x80000000;
    int m_openKeys = 0;
    int m_starts = 0;
    QMap<TaskId, int> m_activations;
};
