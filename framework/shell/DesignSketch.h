#pragma once
// A design picture laid over the screen to compare a screen with its mock-up. Show and Hide are
// bound to editor or scene buttons; nothing in the program calls them.
namespace Module {

class DesignSketch {
public:
    // The image it shows: anything whose colour can be set.
    class IImage {
    public:
        virtual ~IImage() = default;
        virtual void SetColor(float r, float g, float b, float a) = 0;
    };

    IImage* image = nullptr;
    float touming = 0.5f;    // alpha when hidden
    float butouming = 1.0f;  // alpha when shown

    // Creation: takes the image of its object.
    void OnCreate(IImage* found) { image = found; }
    void Show() { if (image) image->SetColor(1, 1, 1, butouming); }
    void Hide() { if (image) image->SetColor(1, 1, 1, touming); }
};

}  // namespace Module
