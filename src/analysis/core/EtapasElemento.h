#pragma once
#include "analysis/core/FolhaResultados.h"

#include <QString>

#include <initializer_list>

// Inclined length of a flight from its two projections.
double Hipotenusa(float a, float b);
// A thickness projected by an inclination in degrees (pi taken as 3.1415).
double ProjecaoSeno(float h, float alfa);

// The steps every scheme runs for each element (a flight or a landing), writing row k of
// the results sheet of its concept. Moments and areas are read back as the sheet shows them.
class EtapasElemento {
public:
    // cargaTotal: the text of the total-load box of the loads window; separacao: the text of the
    // geometry window's box of the separation between adjacent flights.
    EtapasElemento(FolhaResultados& folha, const QString& cargaTotal, const QString& separacao = QString());

    // The total load q, kgf/m², to two decimals.
    double Carga() const;
    // The separation SL between adjacent flights, m, to two decimals.
    double Separacao() const;

    // Value j of row k: written rounded to 2 decimals, a single-precision value from its own
    // 7-digit text; Valor reads it back.
    void EscreveValor(int k, int j, double valor);
    void EscreveValor(int k, int j, float valor);
    double Valor(int k, int j) const;

    // The first line of the thickness question.
    static QString LinhaLaje();
    static QString LinhaLance(int n);
    static QString LinhaPatamar();

    // The thickness box's text for a new slab thickness T in cm: the minimum when above T,
    // else T to whole cm plus 1.
    static QString TextoEspessura(double T, float alturaMin);

    // Thickness check of the element carried by flight `lance` under moment M.
    // False when the engineer accepted a new thickness: the scheme must stop at once.
    bool VerificaEspessura(int lance, double M, const QString& primeiraLinha);

    // Steel areas of row k, written rounded to 2 decimals.
    void AreaFlexao(int k, int p, int lance, double M);
    // On the slab thickness H instead of a flight's mean thickness.
    void AreaFlexaoLaje(int k, int p, double M);
    void AreaDistribuicao(int k, int p, int principal);
    void AreaCopiada(int k, int p, int origem);
    double Area(int k, int p) const;

    // Bar lists of row k: gauge by gauge, every position with its spread length W in cm.
    // A position named in compartilhada receives the same arrangements as p.
    struct Posicao {
        int p;
        double W;
        int compartilhada = 0;
    };
    void ListasBarras(int k, int lance, std::initializer_list<Posicao> posicoes);
    // Counted on the slab thickness H instead of a flight's mean thickness.
    void ListasBarrasLaje(int k, std::initializer_list<Posicao> posicoes);

    // Bar length of position p, whole cm.
    void EscreveComprimento(int k, int p, double cm);

    // 0: no question; 6: Yes (the run ended); 7: every answer was No.
    int Resposta() const { return resposta; }
    // After a Yes: the text for the geometry window's thickness box.
    QString NovaEspessura() const { return novaEspessura; }

private:
    QString campo(const char* prefixo, int k, int n) const;
    // Rounded to the format from the value's own precision: a float from its 7-digit text, so
    // the single-precision areas and reactions show as their Single does.
    template <typename Numero> void escreve(const QString& nome, Numero valor, const char* formato);
    double le(const QString& nome) const;
    void areaFlexao(int k, int p, float h, double M);
    void listasBarras(int k, float h, std::initializer_list<Posicao> posicoes);

    FolhaResultados& folha;
    QString cargaTotal;
    QString separacao;
    int resposta = 0;
    QString novaEspessura;
};
