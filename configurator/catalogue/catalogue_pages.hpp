#pragma once
// The pages of the product catalogue: the planogram and recipe pages.
namespace mervik {

class Page;
struct PageContext;

// The page of that number, or nullptr when it is not a catalogue page.
Page* create_catalogue_page(int number, PageContext& context);
bool catalogue_page_exists(int number);

}  // namespace mervik
