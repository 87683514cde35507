#pragma once

#include <functional>

// Set while sheets are filled from the model: the change handlers of their edits then ignore
// what they see, so that a refill never writes the model.
//
// What a refill still writes (a sheet's rules, such as a mode that forces another setting) is
// the program's own doing: it is kept out of the undo history, unless the refill is part of a
// step the user is taking (StepInProgress answers True as the outermost refill begins), whose
// single undo it then joins.
class tRefillFlag
{
public:
    bool Active() const { return fActive; }
    // Whether what the running refill writes belongs to the user's step in progress.
    bool JoinsStep() const { return fJoinsStep; }
    std::function<bool()> StepInProgress;

private:
    friend class tRefillGuard;
    bool fActive = false;
    bool fJoinsStep = false;
};

// Raises the flag for a scope and puts back what it was, also when the refill throws: a flag
// left raised would make every later edit be ignored. Nested refills keep the outer one's flag.
class tRefillGuard
{
public:
    explicit tRefillGuard(tRefillFlag &pFlag)
        : fFlag(pFlag)
        , fWas(pFlag.fActive)
        , fJoinedStep(pFlag.fJoinsStep)
    {
        if (!fWas)
            fFlag.fJoinsStep = fFlag.StepInProgress && fFlag.StepInProgress();
        fFlag.fActive = true;
    }
    ~tRefillGuard()
    {
        fFlag.fActive = fWas;
        fFlag.fJoinsStep = fJoinedStep;
    }
    tRefillGuard(const tRefillGuard &) = delete;
    tRefillGuard &operator=(const tRefillGuard &) = delete;

private:
    tRefillFlag &fFlag;
    bool fWas;
    bool fJoinedStep;
};
