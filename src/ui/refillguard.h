#pragma once

// Set while sheets are filled from the model: the change handlers of their edits then ignore
// what they see, so that a refill never writes the model.
class tRefillFlag
{
public:
    bool Active() const { return fActive; }

private:
    friend class tRefillGuard;
    bool fActive = false;
};

// Raises the flag for a scope and puts back what it was, also when the refill throws: a flag
// left raised would make every later edit be ignored. Nested refills keep the outer one's flag.
class tRefillGuard
{
public:
    explicit tRefillGuard(tRefillFlag &pFlag)
        : fFlag(pFlag)
        , fWas(pFlag.fActive)
    {
        fFlag.fActive = true;
    }
    ~tRefillGuard() { fFlag.fActive = fWas; }
    tRefillGuard(const tRefillGuard &) = delete;
    tRefillGuard &operator=(const tRefillGuard &) = delete;

private:
    tRefillFlag &fFlag;
    bool fWas;
};
