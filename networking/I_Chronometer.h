#pragma once
// Interface of a chronometer that can be paused, resumed, run at a rate and
// set to a time.

class I_Chronometer
{
public:
    virtual ~I_Chronometer();
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void setRate(const double& rate) = 0;
    virtual void setTime(const double& milliseconds) = 0;
};
