#include <functional>

#include <QRegularExpression>

#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "platform/file_system.h"

namespace corvana::Common_Functions {
namespace {

using Match = QRegularExpressionMatch;

QString ReplaceMatches(const QString& text, const QRegularExpression& expression,
                       const std::function<QString(const Match&)>& replacement) {
    QString result;
    qsizetype copiedTo = 0;
    for (const Match& match : expression.globalMatch(text)) {
        result += text.mid(copiedTo, match.capturedStart() - copiedTo) + replacement(match);
        copiedTo = match.capturedEnd();
    }
    return result + text.mid(copiedTo);
}

/// Qt's expressions differ from ECMAScript's in that "$" also matches before a last line break, "." matches a
/// carriage return, and there is neither an empty class nor "\uXXXX".
QString InQtDialect(const QString& pattern) {
    static const QRegularExpression element(R"(\\.|\[(?:\\.|[^\]\\])*\]|[$.])");
    static const QRegularExpression escape(R"(\\(?:u([[:xdigit:]]{4})|.))");
    const QString anchored = ReplaceMatches(pattern, element, [](const Match& match) -> QString {
        if (match.captured() == u"$") return R"(\z)";
        if (match.captured() == u".") return R"([^\r\n])";
        if (match.captured() == u"[]") return R"([^\s\S])";
        if (match.captured() == u"[^]") return R"([\s\S])";
        return match.captured();
    });
    return ReplaceMatches(anchored, escape, [](const Match& match) {
        return match.hasCaptured(1) ? QString(R"(\x{%1})").arg(match.captured(1)) : match.captured();
    });
}

QRegularExpression Compile(const QString& pattern, bool ignoreCase) {
    QRegularExpression expression(InQtDialect(pattern), ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                                   : QRegularExpression::NoPatternOption);
    if (!expression.isValid()) {
        throw Error(5017, ModuleName, QString("Invalid regular expression (%1)").arg(expression.errorString()));
    }
    return expression;
}

/// A reference to a group that the expression does not have stays as it is written.
QString FillIn(const QString& replacement, const Match& found) {
    static const QRegularExpression reference(R"(\$[$&1-9])");
    return ReplaceMatches(replacement, reference, [&](const Match& match) -> QString {
        const QChar name = match.captured().back();
        if (name == u'$') return name;
        const int group = name == u'&' ? 0 : name.digitValue();
        return group <= found.regularExpression().captureCount() ? found.captured(group) : match.captured();
    });
}

}  // namespace

bool StringContainsRegEx(const QString& text, const QString& pattern, bool ignoreCase) {
    return Attempt(ModuleName, "StringContainsRegEx", [&] { return text.contains(Compile(pattern, ignoreCase)); });
}

QString ReplaceRegEx(const QString& text, const QString& pattern, const QString& replacement, bool ignoreCase) {
    return AttemptOr(ModuleName, "ReplaceRegEx", text, [&] {
        return ReplaceMatches(text, Compile(pattern, ignoreCase),
                              [&](const Match& match) { return FillIn(replacement, match); });
    });
}

bool TextMatchesWildcard(const QString& text, const QString& wildcard, bool ignoreCase) {
    QString pattern = wildcard;
    pattern.replace(".", R"(\.)").replace("?", ".").replace("*", ".*").replace("|", "$|^");
    return Attempt(ModuleName, "TextMatchesWildcard",
                   [&] { return text.contains(Compile(u'^' + pattern + u'$', ignoreCase)); });
}

bool FileNameMatchesWildcard(const QString& path, const QString& wildcard, bool ignoreCase) {
    return TextMatchesWildcard(FileSystem::GetFileName(path), wildcard, ignoreCase);
}

}  // namespace corvana::Common_Functions
