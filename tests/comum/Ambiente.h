#pragma once
#include <QLocale>

// Runs a block under a locale and restores the previous one after it.
class ComLocale {
public:
    explicit ComLocale(const QLocale& locale)
        : anterior(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~ComLocale() { QLocale::setDefault(anterior); }

private:
    QLocale anterior;
};

inline QLocale LocaleVirgula()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}
inline QLocale LocalePonto()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Both decimal styles: the texts typed are written with a comma and typed with the style's separator.
struct Estilo {
    const char* nome;
    QLocale locale;
};
inline const Estilo Estilos[] = {{"vírgula", LocaleVirgula()}, {"ponto", LocalePonto()}};

// Every test: a fresh temporary program directory, scripted messages, a recording shell.
void InstalaAmbienteDeTestes();
