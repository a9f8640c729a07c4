/*
 * Pins the sensor catalogue as a fixed, ordered table of 71 entries, each an index with a PID and
 * a display name. Chosen rows fix exact texts at both ends and at places where order or spelling
 * is unusual, while two loops check the form of every entry. The slots share one const catalogue
 * and only read it, so they do not depend on each other's order.
 */
#include "live_data/core/SensorCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class TestSensorCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void pidsAreDistinctUpperCaseHex();
    void namesFollowTheColonForm();
    void outOfRangeIndexGivesNoText();

private:
    const SensorCatalogue catalogue_;
};

void TestSensorCatalogue::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "11" << QString::fromUtf8("Absolute Throttle Position : スロットル開度");
    QTest::newRow("last") << 70 << "4E" << QString::fromUtf8("Time since DTCs cleared : 診断コード消去からの経過時間");
    // Index and PID are separate numberings: index 22 is not PID 22, so a lookup must go through
    // the catalogue.
    QTest::newRow("index 22 polls 19") << 22 << "19" << QString::fromUtf8("O2 Sensor 2, Bank 2 : O2センサー2, バンク2");
    QTest::newRow("fuel pressure 0A") << 14 << "0A" << QString::fromUtf8("Fuel Pressure(gauge): 燃圧");
    QTest::newRow("fuel pressure 23, same name") << 36 << "23" << QString::fromUtf8("Fuel Pressure(gauge): 燃圧");
    // The misspellings in this table are expected text; correcting one in the catalogue makes its
    // row fail.
    QTest::newRow("English only, misspelt") << 16 << "1E" << "Power Take-Off Status (Auxilary Input Status)";
    QTest::newRow("pedal D misspelt in Japanese") << 65 << "49" << QString::fromUtf8("Accelerator Pedal Position D : アクセスペダル開度 D");
    QTest::newRow("pedal F misspelt in English") << 67 << "4B" << QString::fromUtf8("Accelarator Pedal Position F : アクセルペダル開度 F");
    QTest::newRow("after the wide-range currents") << 52 << "21" << QString::fromUtf8("Distance since MIL activated : 故障表示ランプ点灯からの走行距離");
    // PID 46 comes before 45 here, so sorting the catalogue by PID would break these two rows.
    QTest::newRow("ambient before relative throttle") << 61 << "46" << QString::fromUtf8("Ambient Air Temperature : 外気温度");
    QTest::newRow("relative throttle") << 62 << "45" << QString::fromUtf8("Relative Throttle Position : 相対スロットル開度");
}

void TestSensorCatalogue::entries()
{
    QFETCH(int, index);
    QFETCH(QString, pid);
    QFETCH(QString, name);
    QCOMPARE(catalogue_.count(), 71);
    QCOMPARE(catalogue_.strSensorPid(index), pid);
    QCOMPARE(catalogue_.strSensorName(index), name);
}

void TestSensorCatalogue::pidsAreDistinctUpperCaseHex()
{
    // Upper case matters beyond looks: StripChart::ChartY matches 0C but gives height 0 for 0c.
    const QRegularExpression pidForm(QStringLiteral("^[0-9A-F]{2}$"));
    QSet<QString> seen;
    for (int i = 0; i < catalogue_.count(); ++i) {
        const QString pid = catalogue_.strSensorPid(i);
        QVERIFY2(pidForm.match(pid).hasMatch(), qPrintable(pid));
        // The check must come before the insert, or every PID would be reported as its own
        // duplicate.
        QVERIFY2(!seen.contains(pid), qPrintable(pid));
        seen.insert(pid);
    }
    QCOMPARE(seen.size(), 71);
}

// The names were typed from a fixed list; the blank before the colon is the detail a
// transcription most easily gets wrong.
void TestSensorCatalogue::namesFollowTheColonForm()
{
    // Indexes whose names have the colon directly after the text, as in "Fuel Pressure(gauge): "
    // at 14 and 36.
    const QSet<int> noBlankBeforeColon = {1, 2, 13, 14, 36, 38, 53, 54, 55, 56, 57, 58};
    for (int i = 0; i < catalogue_.count(); ++i) {
        const QString name = catalogue_.strSensorName(i);
        // Entry 16 has no Japanese part and so no colon; it has to leave the loop before the
        // search below, which would give -1.
        if (i == 16) {
            QVERIFY(!name.contains(QLatin1Char(':')));
            continue;
        }
        const qsizetype colon = name.indexOf(QStringLiteral(": "));
        // A position above 0 also guarantees that colon - 1 is a valid index on the next line.
        QVERIFY2(colon > 0, qPrintable(name));
        // Both sides are booleans, so this fails on a missing blank and equally on an unexpected
        // one.
        QCOMPARE(name.at(colon - 1) == QLatin1Char(' '), !noBlankBeforeColon.contains(i));
    }
}

void TestSensorCatalogue::outOfRangeIndexGivesNoText()
{
    // The last index is 70, so 71 is the first one past the end. QString() compares equal to any
    // empty string, so null and empty are not told apart.
    QCOMPARE(catalogue_.strSensorName(71), QString());
    QCOMPARE(catalogue_.strSensorPid(-1), QString());
}

QTEST_GUILESS_MAIN(TestSensorCatalogue)
#include "test_sensor_catalogue.moc"
