#pragma once
// A tabulated function y(x): points with distinct abscissas, interpolated between them and
// held constant beyond the first and the last. Saved to and loaded from an XML archive
// whose root element is "Function_Object".

#include <map>
#include <string>
#include <utility>

namespace boost
{
namespace serialization
{
class access;
}
} // namespace boost

namespace Maths
{
class I_DataFunction
{
public:
    I_DataFunction();
    I_DataFunction(const I_DataFunction& other);
    I_DataFunction& operator=(const I_DataFunction& other);
    virtual ~I_DataFunction();

    virtual double operator()(const double& x) const = 0;
    // (abscissa, value) of the point with the smallest / largest value; the smallest
    // abscissa wins a tie.
    virtual std::pair<double, double> Min() const = 0;
    virtual std::pair<double, double> Max() const = 0;
    // (lowest, highest) abscissa the function is defined on.
    virtual std::pair<double, double> domain() const = 0;
    // Replaces every point by a copy of data.
    virtual void setData(const std::map<double, double>& data);
    virtual const std::map<double, double>& getData() const;
    // Adds (x, y) unless a point has abscissa x already; that point keeps its value.
    virtual void addPoint(const double& x, const double& y);

    // The points as an XML archive. The file is written beside the target, flushed to the
    // disk and renamed over it once complete, so a failed save or a power cut leaves the
    // previous file. Errors leave as
    // boost::archive::archive_exception.
    void save(const std::string& fileName) const;
    // Replaces the points by those of the file; on any error the points are unchanged and
    // the archive's exception leaves the call. The mean of a derived function is not
    // recomputed.
    void load(const std::string& fileName);

protected:
    // abscissa -> value
    std::map<double, double> m_Data;

private:
    friend class boost::serialization::access;
    template <class Archive> void serialize(Archive& archive, const unsigned int version);
};
} // namespace Maths
