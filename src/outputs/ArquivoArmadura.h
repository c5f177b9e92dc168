#pragma once
#include <QStringList>

#include <array>

// The drawing file "TS_DAS.ENT" of one bar position: position, count, gauge, spacing, length and the
// four drawing options, nine lines.
namespace ArquivoArmadura {

// The nine texts as the editor shows them; each line gets "." for its first "," and loses its
// leading blanks.
QStringList Linhas(const std::array<QString, 9>& textos);

} // namespace ArquivoArmadura
