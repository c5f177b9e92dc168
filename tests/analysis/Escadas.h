#pragma once
#include "analysis/FolhaMemoria.h"
#include "analysis/core/CalculaEsforcos.h"
#include "analysis/core/EtapasElemento.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <QStringList>

#include <cmath>
#include <initializer_list>

// Flight k of 16 x 24 steps.
inline void Lance(int k, float LH, float LV, float LP, float HM)
{
    ModeloEscada.LH[k] = LH;
    ModeloEscada.LV[k] = LV;
    ModeloEscada.ALFA[k] = float(std::atan(double(LV) / LH) * 180 / M_PI);
    ModeloEscada.LP[k] = LP;
    ModeloEscada.E[k] = 0.16f;
    ModeloEscada.S[k] = 0.24f;
    ModeloEscada.HM[k] = HM;
}

// A stair or ramp of the code, on a slab of 12 cm.
inline void Escada(const char* codigo, float LX = 1.2f)
{
    ParametrosDeExemplo();
    ModeloEscada = {};
    ModeloEscada.CodigoConcepcao = QString::fromLatin1(codigo);
    ModeloEscada.TIP1 = ModeloEscada.CodigoConcepcao.left(1);
    ModeloEscada.LX = LX;
    ModeloEscada.H = 0.12f;
}

// One flight of 18 x 24 steps (L = 3 m), landing 1.20 m, slab 12 cm (mean thickness 24 cm).
inline void LanceUnico(const char* codigo, float LX)
{
    Escada(codigo, LX);
    Lance(1, 2.4f, 1.8f, 1.2f, 0.24f);
    ModeloEscada.E[1] = 0.18f;
}

// The items of a list, joined by blanks.
inline QString Itens(const FolhaMemoria& f, const QString& lista)
{
    return f.listas.value(lista).join(' ');
}

struct Calculo {
    FolhaMemoria folha;
    int resposta = 0;
    QString nova;
};

// The scheme of the current concept code, answering the questions from the list.
inline void Calcula(Calculo& c, const QString& carga, std::initializer_list<int> respostas = {})
{
    Roteiro().caixas.clear();
    Roteiro().respostas = respostas;
    EtapasElemento etapas(c.folha, carga);
    c.resposta = CalculaEsforcos(ModeloEscada.CodigoConcepcao, etapas);
    c.nova = etapas.NovaEspessura();
}

template <typename F>
void Calcula(Calculo& c, F esquema, const QString& carga, std::initializer_list<int> respostas = {})
{
    Roteiro().caixas.clear();
    Roteiro().respostas = respostas;
    EtapasElemento etapas(c.folha, carga);
    c.resposta = esquema(etapas);
    c.nova = etapas.NovaEspessura();
}

// The number fields of row k in writing order: values 1-4, then areas and lengths when complete.
inline QStringList Campos(int k, bool completa)
{
    QStringList r;
    for (int j = 1; j <= 4; ++j)
        r << QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
    if (completa) {
        for (int p = 1; p <= 3; ++p)
            r << QStringLiteral("tsRESARMAS%1%2").arg(k).arg(p);
        for (int p = 1; p <= 3; ++p)
            r << QStringLiteral("tsRESARMCOMP%1%2").arg(k).arg(p);
    }
    return r;
}

inline QStringList Escritos(const FolhaMemoria& f)
{
    QStringList r;
    for (const QString& campo : f.escritas)
        if (campo.startsWith("tsRESREAMOMVAL") || campo.startsWith("tsRESARMAS") || campo.startsWith("tsRESARMCOMP"))
            r << campo;
    return r;
}

// Every field of row k (texts and lists), with the row digit taken out.
inline QMap<QString, QString> Linha(const FolhaMemoria& f, int k)
{
    QMap<QString, QString> r;
    const QString digito = QString::number(k);
    auto guarda = [&](const QString& campo, const QString& valor, const char* marca) {
        const int n = campo.size() - 2;
        if (campo.mid(n, 1) == digito && campo.startsWith("tsRES"))
            r[campo.left(n) + campo.right(1) + QLatin1String(marca)] = valor;
    };
    for (auto it = f.textos.begin(); it != f.textos.end(); ++it)
        guarda(it.key(), it.value(), "");
    for (auto it = f.listas.begin(); it != f.listas.end(); ++it)
        guarda(it.key(), it.value().join(' '), "#");
    return r;
}

inline QString Pergunta(int lance)
{
    return EtapasElemento::LinhaLance(lance) + QChar(13)
        + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?");
}
