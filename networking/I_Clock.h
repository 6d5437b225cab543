#pragma once
// Interface of a time source: seconds and milliseconds since its origin.

class I_Clock
{
public:
    virtual ~I_Clock();
    virtual double get_seconds() const = 0;
    virtual double get_milliseconds() const = 0;
};
