<?xml version="1.0"?>
<shop>
  <week_15><item>hat_top</item><item>collar_red</item></week_15>
  <week_27>
    <item>hat_crown</item>
    <item>glasses_star</item>
    <item>box_velvet</item>
  </week_27>
</shop>
