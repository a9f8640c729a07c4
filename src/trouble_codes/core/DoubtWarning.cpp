/*
 * Joins the fixed Japanese text, with its CR LF breaks, around the contact address, which is
 * decoded from UTF-8 bytes, and returns it for the caller to show.
 */
#include "trouble_codes/core/DoubtWarning.h"

QString DoubtWarningText()
{
    return QStringLiteral("データ読み込み時に通信エラーが発生した可能性があります。")
        + QStringLiteral("\r\n")
        + QStringLiteral("車の部品交換を検討する前に、ほかのソフトウエアを使い同じDTCコードが読み出されるかどうか確認することをお勧めします。")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("お願い：ソフトウエアの改善のため、通信データをご提供ください。データはVantorqがインストールされているフォルダ内の")
        + QStringLiteral("rawdata.txt ファイルに記録されていますので、そのファイルをメールに添付し ")
        + QString::fromUtf8(VANTORQ_CONTACT_ADDRESS)
        + QStringLiteral(" までお送りください。")
        + QStringLiteral("お使いのスキャナの機種名をお書き添えいただきますと助かります。");
}
