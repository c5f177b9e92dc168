#pragma once
#include "comum/PlataformaCADRoteiro.h"
#include "settings/ModuleCFGFile.h"

// The CAD platform chosen and running with a drawing open: the commands go to its window.
inline const QString JanelaAutoCAD = QStringLiteral("AutoCAD 2000 - [a.dwg]");

inline void AbreAutoCAD()
{
    ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("AutoCAD 2000"));
    ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QStringLiteral("/opt/acad2000/acad"));
    PlataformaDoTeste().AbreJanela(JanelaAutoCAD);
}

// The words typed into the platform's window; a word typed anywhere else shows with its window.
inline QStringList DigitadosNoAutoCAD()
{
    QStringList palavras;
    for (const PlataformaCADRoteiro::Digitado& d : PlataformaDoTeste().digitados)
        palavras << (d.janela == JanelaAutoCAD ? d.palavra : d.janela + QStringLiteral(": ") + d.palavra);
    return palavras;
}
