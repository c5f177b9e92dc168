#pragma once
#include <QByteArrayView>

// Text files read line by line, as the platform reads them: a line ends at CR LF, LF or CR, and that end is
// no part of it.
namespace LinhasDeTexto {

// Where the first line begins: after the UTF-8 mark a text editor may have put at the very start.
qsizetype Inicio(QByteArrayView texto);

struct Linha {
    qsizetype inicio = 0;
    qsizetype fim = 0; // where its line end begins
    qsizetype proxima = 0; // where the next line begins
    QByteArrayView Texto(QByteArrayView texto) const { return texto.sliced(inicio, fim - inicio); }
    QByteArrayView Fim(QByteArrayView texto) const { return texto.sliced(fim, proxima - fim); }
};
// The line that begins at `inicio`. A line end at the very end of the text starts no further line. With
// `crsAntesDoLF`, CRs right before an LF are one line end with it, as a file whose CR LF ends were converted again
// has them (CR CR LF).
Linha Em(QByteArrayView texto, qsizetype inicio, bool crsAntesDoLF = false);

} // namespace LinhasDeTexto
