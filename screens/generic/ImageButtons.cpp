/*
 * Builds buttons and loads pictures for them; a button only points to its image, so the images
 * must outlive the buttons that show them.
 */
#include "screens/generic/ImageButtons.h"

namespace ImageButtons
{
Widget<Fl_Button>* make(int x, int y, int w, int h, Fl_Image* image)
{
    auto* button = new Widget<Fl_Button>(x, y, w, h);
    button->box(FL_PLASTIC_UP_BOX);
    if (image != nullptr)
    {
        button->image(image);
        button->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    }
    return button;
}

std::vector<std::unique_ptr<Fl_PNG_Image>> loadImages(std::initializer_list<const char*> files)
{
    std::vector<std::unique_ptr<Fl_PNG_Image>> images;
    // A file that fails to load still takes its place, keeping indexes in step.
    for (const char* file : files)
        images.emplace_back(new Fl_PNG_Image(file));
    return images;
}
} // namespace ImageButtons
