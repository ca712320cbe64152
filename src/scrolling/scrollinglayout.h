#pragma once

class Program;
class Window;

// Gives a page with HScroll1, VScroll1 and Picture1 its scrolling layout: Load records the
// design positions, Resize lays the bars out, the bars' Change and Scroll pan the content.
void attachScrollingLayout(Window &page, Program &program);
